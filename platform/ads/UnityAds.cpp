/*
 * Runs the Unity Ads placements on the current sandbox's network ads. placement turns an id into
 * its ad, and the other methods set that ad's callbacks and start a load or a show. initialize
 * must come first: before it isReady is false and Banner::load returns at once. The full-screen
 * placements refill through keepLoaded and the closed callback, while the banner loads only on
 * request.
 */
#include "platform/ads/UnityAds.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "platform/ads/AdSandbox.h"
#include "platform/ads/NetworkAd.h"

#include <optional>

namespace {

constexpr double retryAfterNoFill = 60.0;

std::optional<AdFormat> formatOf(const std::string& placementId) {
    if (placementId == "video") return AdFormat::Interstitial;
    if (placementId == "rewardedVideo") return AdFormat::Rewarded;
    if (placementId == "banner") return AdFormat::Banner;
    return std::nullopt;
}

// Null with no current sandbox or with an id formatOf does not know, so callers test the result.
NetworkAd* placement(const std::string& placementId) {
    AdSandbox* sandbox = AdSandbox::current();
    const auto format = formatOf(placementId);
    if (!sandbox || !format) return nullptr;
    NetworkAd& ad = sandbox->networkAd(AdNetwork::UnityAds, *format);
    ad.setId(placementId);
    return &ad;
}

// The SDK's own loading of a full-screen placement: now, after each show, and a while after no fill.
void keepLoaded(const std::string& placementId) {
    NetworkAd* ad = placement(placementId);
    if (!ad) return;
    ad->loaded = nullptr;
    // The handler stays set after it runs, so a retry that finds no fill waits another 60 seconds
    // and tries again.
    ad->failedToLoad = [ad](const std::string&) { ad->sandbox()->post(*ad, retryAfterNoFill, [ad] { ad->fetch(); }); };
    ad->fetch();
}

}  // namespace

bool UnityAds::isSupported() { return Application::platform() == RuntimePlatform::Android; }

void UnityAds::initialize(const std::string& gameId, bool) {
    AdSandbox* sandbox = AdSandbox::current();
    // The started test keeps a repeated call from setting off the two loads again.
    if (!sandbox || sandbox->started(AdNetwork::UnityAds) || !isSupported() || gameId.empty()) return;
    sandbox->start(AdNetwork::UnityAds, gameId);
    keepLoaded("video");
    keepLoaded("rewardedVideo");
}

bool UnityAds::isInitialized() {
    const AdSandbox* sandbox = AdSandbox::current();
    return sandbox && sandbox->started(AdNetwork::UnityAds);
}

bool UnityAds::isReady(const std::string& placementId) {
    if (!isInitialized()) return false;
    const NetworkAd* ad = placement(placementId);
    return ad && ad->holdsAd();
}

UnityAds::PlacementContent UnityAds::getPlacementContent(const std::string& placementId) {
    return PlacementContent(placementId);
}

bool UnityAds::PlacementContent::isShowAd() const { return placementId_ != "banner" && isReady(placementId_); }

// The closed callback captures the ad and not this PlacementContent, so the content may be a
// temporary. The owner's guard covers only `finished`: the next fetch starts even if the owner is
// gone.
void UnityAds::PlacementContent::show(const Object& owner, std::function<void(ShowResult)> finished) const {
    NetworkAd* ad = placement(placementId_);
    if (!ad || placementId_ == "banner") return;
    ad->closed = [ad, alive = NetworkAd::guard(owner), finished = std::move(finished)](ShowResult result) {
        // The SDK loads the next ad of the placement as this one closes.
        ad->fetch();
        if (alive && finished) finished(result);
    };
    // With no ad held, present returns false and closed is posted with Failed, so `finished` runs
    // from the post and a new fetch starts as well.
    if (!ad->present() && ad->closed) ad->sandbox()->post(*ad, 0.0, [ad] { ad->closed(AdResult::Failed); });
}

void UnityAds::Banner::load(const std::string& placementId, const Object& owner, std::function<void()> loaded,
                            std::function<void(const std::string&)> error) {
    NetworkAd* ad = placement(placementId);
    // Before initialize, or with an unknown id, neither callback is called.
    if (!ad || !isInitialized()) return;
    ad->loaded = [alive = NetworkAd::guard(owner), loaded = std::move(loaded)] {
        if (alive && loaded) loaded();
    };
    ad->failedToLoad = [alive = NetworkAd::guard(owner), error = std::move(error)](const std::string& message) {
        if (alive && error) error(message);
    };
    ad->load();
}

void UnityAds::Banner::show(const std::string& placementId, const Object& owner, std::function<void()> shown,
                            std::function<void()> hidden) {
    NetworkAd* ad = placement(placementId);
    if (!ad) return;
    // Recorded ahead of the check, so a show with no banner loaded still counts, though neither
    // callback is then set.
    ad->record(AdCallKind::Show);
    if (!ad->holdsAd()) return;
    BannerSlot slot;
    // Centred along the bottom edge: a 320 by 50 slot on a 1080 by 1920 screen would get x = 380
    // and y = 1870.
    slot.x = (static_cast<float>(Screen::width()) - slot.width) / 2;
    slot.y = static_cast<float>(Screen::height()) - slot.height;
    ad->showBanner(slot);
    ad->opened = [alive = NetworkAd::guard(owner), shown = std::move(shown)] {
        if (alive && shown) shown();
    };
    ad->closed = [alive = NetworkAd::guard(owner), hidden = std::move(hidden)](AdResult) {
        if (alive && hidden) hidden();
    };
    ad->sandbox()->post(*ad, 0.0, [ad] {
        if (ad->opened) ad->opened();
    });
}

// Answers through the closed callback that Banner::show set; that handler ignores the result, so
// Finished carries no meaning here.
void UnityAds::Banner::hide() {
    NetworkAd* ad = placement("banner");
    if (!ad) return;
    ad->record(AdCallKind::Hide);
    ad->hideBanner();
    ad->sandbox()->post(*ad, 0.0, [ad] {
        if (ad->closed) ad->closed(AdResult::Finished);
    });
}
