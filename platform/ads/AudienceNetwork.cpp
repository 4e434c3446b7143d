/*
 * Builds the Facebook ad objects on SandboxAd: calls such as loadAd and show go to the base class,
 * and its onLoaded, onOpened and similar hooks come back here to run the std::function fields the
 * host has set. Banner positions arrive in points and are scaled by the sandbox's density. Native
 * ads have no show step; the host reads their texts and registers views, over which pictures are
 * drawn. dispose drops the held ad and the answer to a load still pending.
 */
#include "platform/ads/AudienceNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSandbox.h"

namespace {

void call(const std::function<void()>& f) {
    if (f) f();
}
void call(const std::function<void(const std::string&)>& f, const std::string& error) {
    if (f) f(error);
}

float density() {
    const AdSandbox* sandbox = AdSandbox::current();
    return sandbox ? sandbox->settings().density : 1.0f;
}

}  // namespace

// At density 3, 1080 pixels are 360 points.
float AudienceNetwork::pixelsToPoints(float pixels) { return pixels / density(); }

AudienceNetwork::InterstitialAd::InterstitialAd(std::string placementId)
    : SandboxAd(AdNetwork::Facebook, AdFormat::Interstitial, std::move(placementId)) {}

void AudienceNetwork::InterstitialAd::registerForAdInteraction(const GameObject& host) { bindTo(host); }
void AudienceNetwork::InterstitialAd::loadAd() { load(); }
// False when no ad is held; a successful show uses the ad up, so the next one needs a new load.
bool AudienceNetwork::InterstitialAd::show() { return present(); }
void AudienceNetwork::InterstitialAd::dispose() { destroyAd(); }
void AudienceNetwork::InterstitialAd::onLoaded() { call(interstitialAdDidLoad); }
void AudienceNetwork::InterstitialAd::onFailedToLoad(const std::string& e) { call(interstitialAdDidFailWithError, e); }
void AudienceNetwork::InterstitialAd::onOpened() { call(interstitialAdWillLogImpression); }

// The size is not stored; show works out a 50-point height itself.
AudienceNetwork::AdView::AdView(std::string placementId, AdSize)
    : SandboxAd(AdNetwork::Facebook, AdFormat::Banner, std::move(placementId)) {}

void AudienceNetwork::AdView::registerForAdInteraction(const GameObject& host) { bindTo(host); }
void AudienceNetwork::AdView::loadAd() { load(); }

// The call is recorded even when no ad is held. At density 3, a y of 100 puts the banner 300
// pixels down with a height of 150, across the whole screen width.
bool AudienceNetwork::AdView::show(double x, double y) {
    record(AdCallKind::Show);
    if (!holdsAd()) return false;
    const float d = density();
    BannerSlot slot;
    slot.x = static_cast<float>(x) * d;
    slot.y = static_cast<float>(y) * d;
    slot.width = static_cast<float>(Screen::width());
    slot.height = 50.0f * d;
    showBanner(slot);
    // Queued with no delay instead of called directly, so the host's handler runs apart from its
    // show call.
    if (sandbox()) sandbox()->post(*this, 0.0, [this] { call(adViewWillLogImpression); });
    return true;
}

void AudienceNetwork::AdView::dispose() { destroyAd(); }
void AudienceNetwork::AdView::onLoaded() { call(adViewDidLoad); }

void AudienceNetwork::AdView::onFailedToLoad(const std::string& error) {
    // A failed reload also drops the earlier ad, so its banner is hidden before the host hears the
    // error.
    hideBanner();
    call(adViewDidFailWithError, error);
}

AudienceNetwork::RewardedVideoAd::RewardedVideoAd(std::string placementId)
    : SandboxAd(AdNetwork::Facebook, AdFormat::Rewarded, std::move(placementId)) {}

void AudienceNetwork::RewardedVideoAd::registerForAdInteraction(const GameObject& host) { bindTo(host); }
void AudienceNetwork::RewardedVideoAd::loadAd() { load(); }
bool AudienceNetwork::RewardedVideoAd::show() { return present(); }
void AudienceNetwork::RewardedVideoAd::dispose() { destroyAd(); }
void AudienceNetwork::RewardedVideoAd::onLoaded() { call(rewardedVideoAdDidLoad); }

void AudienceNetwork::RewardedVideoAd::onFailedToLoad(const std::string& error) {
    call(rewardedVideoAdDidFailWithError, error);
}

void AudienceNetwork::RewardedVideoAd::onOpened() { call(rewardedVideoAdWillLogImpression); }

void AudienceNetwork::RewardedVideoAd::onClosed(AdResult result) {
    // Completion is reported before the close; a video closed early reports only the close.
    if (result == AdResult::Finished) call(rewardedVideoAdComplete);
    call(rewardedVideoAdDidClose);
}

AudienceNetwork::NativeAd::NativeAd(std::string placementId)
    : SandboxAd(AdNetwork::Facebook, AdFormat::Native, std::move(placementId)) {}

// Defined here, where AdOverlay is a complete type, because destroying pictures_ needs it and the
// header only declares the class.
AudienceNetwork::NativeAd::~NativeAd() = default;

void AudienceNetwork::NativeAd::picture(GameObject* view, const std::string& what) {
    if (view && holdsAd() && sandbox() && sandbox()->settings().overlays)
        pictures_.push_back(AdOverlay::inView(*view, network(), format(), what));
}

void AudienceNetwork::NativeAd::registerHost(const GameObject& host) { bindTo(host); }
void AudienceNetwork::NativeAd::loadAd() { load(); }

// The texts turn empty again once the ad is no longer held, for example after it expires.
std::string AudienceNetwork::NativeAd::asset(const std::string& text) const { return holdsAd() ? text : ""; }
std::string AudienceNetwork::NativeAd::advertiserName() const { return asset("Sandbox advertiser (fb native)"); }
std::string AudienceNetwork::NativeAd::socialContext() const { return asset("Played by testers everywhere"); }
std::string AudienceNetwork::NativeAd::body() const { return asset("A sandbox native ad for placement " + id()); }
std::string AudienceNetwork::NativeAd::sponsoredTranslation() const { return asset("Sponsored"); }
std::string AudienceNetwork::NativeAd::callToAction() const { return asset("Install now"); }
std::string AudienceNetwork::NativeAd::adChoicesLinkURL() const {
    return asset("https://www.facebook.com/ads/about/?entry_product=sandbox");
}

void AudienceNetwork::NativeAd::bindAdChoices(GameObject& badge) { picture(&badge, "AdChoices"); }

// The second view, the call to action, gets no picture. The others' pictures stay in pictures_
// until dispose or destruction.
void AudienceNetwork::NativeAd::registerGameObjectsForInteraction(GameObject* mediaView, GameObject*,
                                                                  GameObject* icon) {
    picture(mediaView, "media · " + id());
    picture(icon, "icon");
    if (holdsAd() && sandbox()) sandbox()->post(*this, 0.0, [this] { call(nativeAdWillLogImpression); });
}

void AudienceNetwork::NativeAd::dispose() {
    // destroyAd does not touch the pictures, so they are removed here.
    pictures_.clear();
    destroyAd();
}
void AudienceNetwork::NativeAd::onLoaded() { call(nativeAdDidLoad); }
void AudienceNetwork::NativeAd::onFailedToLoad(const std::string& error) { call(nativeAdDidFailWithError, error); }
