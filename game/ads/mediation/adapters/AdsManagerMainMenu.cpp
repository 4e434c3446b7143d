/*
 * Runs the AdMob ads: normal, smart and big banners, interstitials and the rewarded video. Start()
 * requests the rewarded video, an interstitial and the normal banner. A request creates or reuses
 * an SDK object, and the SDK's callbacks record the outcome in a check flag that later calls test.
 * The ad objects are static while some of their callbacks capture the component, so they are freed
 * with it. Results that concern the other networks go to the mediator through is_admobbaner,
 * hide_Banner() and give_Reward().
 */
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/AdsUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/NativeAdLink.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"
#include "game/ads/mediation/adapters/IdentifierRetry.h"

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;

namespace {

void freeAdObjects() {
    AdsManagerMainMenu::bannerView.reset();
    AdsManagerMainMenu::nml_bannerView.reset();
    AdsManagerMainMenu::big_bannerView.reset();
    AdsManagerMainMenu::InterstitialView.reset();
    // The rewarded video belongs to the SDK, which hands out one shared object, so the pointer is
    // only forgotten, not deleted.
    AdsManagerMainMenu::rewardBasedVideo = nullptr;
}

const ClassState::Registrar reset{[] {
    AdsManagerMainMenu::instance = nullptr;
    freeAdObjects();
    AdsManagerMainMenu::IsBigBannerShowing = false;
}};

}  // namespace

void AdsManagerMainMenu::reflect(Reflect<AdsManagerMainMenu>& r) {
    r.method("Request_AdmobInterestitial", &AdsManagerMainMenu::Request_AdmobInterestitial)
        .method("request_interestitial", &AdsManagerMainMenu::request_interestitial)
        .method("request_normal_banner", &AdsManagerMainMenu::request_normal_banner)
        .method("request_smart_banner", &AdsManagerMainMenu::request_smart_banner)
        .method("hidebanner", &AdsManagerMainMenu::hidebanner)
        .method("show_Big_banner", &AdsManagerMainMenu::show_Big_banner)
        .method("hide_Big_banner", &AdsManagerMainMenu::hide_Big_banner);
}

void AdsManagerMainMenu::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsManagerMainMenu::Start() {
    is_admobban_show = check_interestitialAdmob = check_VideoAdmob = false;
    request_rewardvideo();
    // Both flags set selects the plain identifier, AdmobInterID, so they must be set before the
    // request.
    check1 = check2 = true;
    Request_AdmobInterestitial();
    request_normal_banner();
}

// The ad objects answer only while their owner lives; they go with it.
void AdsManagerMainMenu::OnDestroy() {
    // If another component has since become instance, the static objects may be its own and must
    // stay.
    if (instance.get() == this) freeAdObjects();
}

// The bottom is the default, also when there is no AdsUtils instance.
AdMob::AdPosition AdsManagerMainMenu::bannerPosition() const {
    const bool top = AdsUtils::instance && AdsUtils::instance->GameBannerPositionObj == AdsUtils::BannerPosition::TOP;
    return top ? AdMob::AdPosition::Top : AdMob::AdPosition::Bottom;
}

AdMob::AdPosition AdsManagerMainMenu::bigBannerPosition() const {
    const bool right =
        AdsUtils::instance && AdsUtils::instance->GameBIGBannerPositionObj == AdsUtils::BIGBannerPosition::RIGHT;
    return right ? AdMob::AdPosition::TopRight : AdMob::AdPosition::TopLeft;
}

// The first call loads, a later one shows: Start() requests the banner, onNormalBannerLoaded()
// keeps it hidden, and the next call finds checknormalbanner true and shows it. A call while the
// load is still running destroys that view and starts again.
void AdsManagerMainMenu::request_normal_banner() {
    if (!CorvaneAds::AdmobFill) return;
    if (checknormalbanner) {
        show_normal_banner();
        return;
    }
    Debug::log("request to normal banner");
    if (nml_bannerView) nml_bannerView->destroy();
    nml_bannerView =
        std::make_unique<AdMob::BannerView>(*this, AdIDs::AdmobNormalBannerID, AdMob::AdSize::Banner, bannerPosition());
    nml_bannerView->onAdLoaded = [this] { onNormalBannerLoaded(); };
    nml_bannerView->onAdFailedToLoad = [this](const std::string& message) { onNormalBannerFailed(message); };
    nml_bannerView->onAdClosed = [] { Debug::log("HandleAdClosed event received"); };
    nml_bannerView->onAdLeavingApplication = [] { Debug::log("HandleAdLeftApplication event received"); };
    nml_bannerView->loadAd();
}

void AdsManagerMainMenu::onNormalBannerLoaded() {
    checknormalbanner = true;
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->is_admobbaner = true;
    // An AdMob banner appears by itself once loaded, so one that has not been asked for must be
    // hidden here. When a banner already on screen refreshes, is_admobban_show is true and it
    // stays up.
    if (!is_admobban_show) hide_normal_banner();
    Debug::log("HandleAdLoaded event received.");
}

void AdsManagerMainMenu::onNormalBannerFailed(const std::string& message) {
    // Cleared so that the next request_normal_banner() builds a new view instead of showing this
    // one.
    checknormalbanner = false;
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->is_admobbaner = false;
    hide_normal_banner();
    Debug::log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManagerMainMenu::show_normal_banner() {
    if (!CorvaneAds::AdmobFill || !checknormalbanner) return;
    is_admobban_show = true;
    if (nml_bannerView) nml_bannerView->show();
}

void AdsManagerMainMenu::hide_normal_banner() {
    if (!CorvaneAds::AdmobFill) return;
    is_admobban_show = false;
    if (nml_bannerView) nml_bannerView->hide();
}

// The first smart banner shows itself when it has loaded.
void AdsManagerMainMenu::request_smart_banner() {
    if (!CorvaneAds::AdmobFill) return;
    if (checksmartbanner) {
        showsmartbanner();
        return;
    }
    Debug::log("request to smart banner");
    if (bannerView) bannerView->destroy();
    bannerView =
        std::make_unique<AdMob::BannerView>(*this, AdIDs::AdmobBannerID, AdMob::AdSize::SmartBanner, bannerPosition());
    bannerView->onAdLoaded = [this] {
        checksmartbanner = true;
        Debug::log("HandleAdLoaded event received.");
    };
    bannerView->onAdFailedToLoad = [](const std::string& message) {
        Debug::log("HandleFailedToReceiveAd event received with message: " + message);
    };
    bannerView->onAdClosed = [] { Debug::log("HandleAdClosed event received"); };
    bannerView->onAdLeavingApplication = [] { Debug::log("HandleAdLeftApplication event received"); };
    bannerView->loadAd();
}

void AdsManagerMainMenu::showsmartbanner() {
    if (CorvaneAds::AdmobFill && checksmartbanner && bannerView) bannerView->show();
}

// Hides the smart banner only; the normal one has hide_normal_banner() and the big one
// hide_Big_banner().
void AdsManagerMainMenu::hidebanner() {
    if (CorvaneAds::AdmobFill && bannerView) bannerView->hide();
}

// Loads anew each time, even if a big banner is ready; show_Big_banner() brings back a loaded one.
// The caller supplies the ad unit in bannerKey.
void AdsManagerMainMenu::request_Big_banner(const std::string& bannerKey) {
    if (!CorvaneAds::AdmobFill) return;
    Debug::log("request to big banner");
    if (big_bannerView) big_bannerView->destroy();
    big_bannerView =
        std::make_unique<AdMob::BannerView>(*this, bannerKey, AdMob::AdSize::MediumRectangle, bigBannerPosition());
    big_bannerView->onAdLoaded = [this] {
        checkbigbanner = true;
        // The view appears on load, so it counts as showing from here on and the mediator takes
        // the ordinary banners down.
        IsBigBannerShowing = true;
        if (AdsMediatorLink* mediator = AdsMediatorLink::live()) {
            mediator->hide_Banner();
            mediator->hide_Banner();
        }
        Debug::log("BigHandleAdLoaded event received.");
    };
    big_bannerView->onAdFailedToLoad = [this](const std::string& message) { onBigBannerFailed(message); };
    big_bannerView->onAdClosed = [] { Debug::log("BigHandleAdClosed event received"); };
    big_bannerView->onAdLeavingApplication = [] { Debug::log("BigHandleAdLeftApplication event received"); };
    big_bannerView->loadAd();
}

// Moves an open panel on to its next source. admobFail is recorded first; if fbFail is set too,
// the panel falls back to showGif(), otherwise ReadyToNative() is called. Without a panel only the
// flag changes.
void AdsManagerMainMenu::onBigBannerFailed(const std::string& message) {
    checkbigbanner = false;
    if (NativeAdLink* panel = NativeAdLink::native_ins) {
        panel->admobFail = true;
        if (panel->fbFail)
            panel->showGif();
        else
            panel->ReadyToNative();
    }
    Debug::log("BigHandleFailedToReceiveAd event received with message: " + message);
}

// IsBigBannerShowing is raised before the loaded check, so it records the request even when no
// banner has loaded.
void AdsManagerMainMenu::show_Big_banner() {
    IsBigBannerShowing = true;
    if (!checkbigbanner) return;
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) {
        mediator->hide_Banner();
        mediator->hide_Banner();
    }
    if (big_bannerView) big_bannerView->show();
}

void AdsManagerMainMenu::hide_Big_banner() {
    Debug::log("hide big banner");
    if (big_bannerView) big_bannerView->hide();
}

// check1 false gives the custom identifier, check1 alone the high one, both flags the plain one.
std::string AdsManagerMainMenu::interstitialId() const {
    if (!check1) return AdIDs::AdmobInter_CustomID;
    if (!check2) return AdIDs::AdmobInter_HighID;
    return AdIDs::AdmobInterID;
}

// Does nothing while a loaded interstitial waits, so repeated calls don't throw it away; one still
// loading is destroyed and requested again.
void AdsManagerMainMenu::Request_AdmobInterestitial() {
    if (!CorvaneAds::AdmobFill || check_interestitialAdmob) return;
    if (InterstitialView) InterstitialView->destroy();
    InterstitialView = std::make_unique<AdMob::InterstitialAd>(*this, interstitialId());
    InterstitialView->onAdClosed = [] { Debug::log("Interstitial_HandleAdClosed event received"); };
    InterstitialView->onAdFailedToLoad = [this](const std::string&) { onInterstitialFailed(); };
    InterstitialView->onAdLoaded = [this] {
        check_interestitialAdmob = true;
        Debug::log("Interstitial_HandleAdLoaded event received.");
    };
    InterstitialView->onAdOpening = [this] {
        check_interestitialAdmob = false;
        Debug::log("Interestital_HandleAdClosing event received");
    };
    InterstitialView->loadAd();
}

// The custom identifier, then the high one, then the plain one.
void AdsManagerMainMenu::onInterstitialFailed() {
    // Has to be false for the retry below, since Request_AdmobInterestitial() returns at once
    // while it is true.
    check_interestitialAdmob = false;
    if (!IdentifierRetry::advance(check1, check2)) return;
    Request_AdmobInterestitial();
}

void AdsManagerMainMenu::request_interestitial() {
    check1 = check2 = true;
    Request_AdmobInterestitial();
}

void AdsManagerMainMenu::show_interestitial() {
    Debug::log("show Admob interestitial");
    if (!check_interestitialAdmob) return;
    if (InterstitialView) InterstitialView->show();
    // Must be cleared before the new request, which would otherwise return at its first check.
    check_interestitialAdmob = false;
    check1 = check2 = true;
    Request_AdmobInterestitial();
}

void AdsManagerMainMenu::request_rewardvideo() {
    if (!CorvaneAds::AdmobFill || check_VideoAdmob) return;
    if (!rewardBasedVideo) {
        // The shared SDK object is bound on the first call; later calls skip this and only load.
        // The pointer is null again after freeAdObjects(), so a new component attaches its own
        // handlers.
        rewardBasedVideo = &AdMob::RewardBasedVideoAd::instance();
        subscribeRewardedVideo();
    }
    rewardBasedVideo->loadAd(AdIDs::AdmobVideoID);
}

void AdsManagerMainMenu::subscribeRewardedVideo() {
    rewardBasedVideo->bindTo(*this);
    rewardBasedVideo->onAdLoaded = [this] {
        Debug::log("onvideo load");
        check_VideoAdmob = true;
    };
    rewardBasedVideo->onAdFailedToLoad = [this](const std::string&) {
        Debug::log("onvideo failedtoload");
        check_VideoAdmob = false;
    };
    rewardBasedVideo->onAdOpening = [] { Debug::log("onvideo adopened"); };
    rewardBasedVideo->onAdRewarded = [] {
        Debug::log("onvideo give reward");
        if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->give_Reward();
    };
}

// Readiness comes from the SDK's isLoaded(), not from check_VideoAdmob. The flag is cleared after
// the show so that request_rewardvideo() can load the next video; that request is left to the
// caller.
void AdsManagerMainMenu::showrewardvideo() {
    if (!CorvaneAds::AdmobFill || !rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
    rewardBasedVideo->show();
    check_VideoAdmob = false;
}

STUNTLINE_COMPONENT(AdsManagerMainMenu);
