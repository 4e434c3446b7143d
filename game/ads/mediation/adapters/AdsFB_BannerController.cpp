/*
 * Loads, places and removes a small Audience Network banner. Whether a banner is loaded is held in
 * the mediator's is_facebookbaner: the load callbacks write it, and loadbanner(), showBanner() and
 * DestroyBanner() test it. Start() makes the first load, and a loaded view stays off screen until
 * showBanner() is called. Without a live mediator the flag reads false, so showBanner() does
 * nothing.
 */
#include "game/ads/mediation/adapters/AdsFB_BannerController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/AdsUtils.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"

namespace {

const ClassState::Registrar reset{[] { AdsFB_BannerController::instance = nullptr; }};

// In points, and equal to the height of the BannerHeight50 view made in LoadBanner(); change both
// together.
constexpr double bannerHeight = 50.0;

bool loadedAtMediator() {
    const AdsMediatorLink* mediator = AdsMediatorLink::live();
    return mediator && mediator->is_facebookbaner;
}

void setLoadedAtMediator(bool loaded) {
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->is_facebookbaner = loaded;
}

}  // namespace

void AdsFB_BannerController::reflect(Reflect<AdsFB_BannerController>& r) {
    r.method("loadbanner", &AdsFB_BannerController::loadbanner)
        .method("showBanner", &AdsFB_BannerController::showBanner)
        .method("DestroyBanner", &AdsFB_BannerController::DestroyBanner);
}

void AdsFB_BannerController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsFB_BannerController::Start() {
    is_fb_bannershow = false;
    LoadBanner();
}

void AdsFB_BannerController::LoadBanner() {
    adView =
        std::make_unique<AudienceNetwork::AdView>(ZemAdSdk::AdIDs::FBBannerID, AudienceNetwork::AdSize::BannerHeight50);
    adView->registerForAdInteraction(gameObject());
    adView->adViewDidLoad = [] {
        Debug::log("Ad view loaded.");
        setLoadedAtMediator(true);
    };
    adView->adViewDidFailWithError = [](const std::string& error) {
        setLoadedAtMediator(false);
        Debug::log("Ad view failed to load with error: " + error);
    };
    adView->adViewWillLogImpression = [] { Debug::log("Ad view logged impression."); };
    adView->adViewDidClick = [] {
        Debug::log("Ad view clicked.");
        if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->hidebanner();
    };
    adView->loadAd();
}

// Keeps a banner that is already loaded, whereas LoadBanner() replaces the view every time.
void AdsFB_BannerController::loadbanner() {
    if (!loadedAtMediator()) LoadBanner();
}

void AdsFB_BannerController::showBanner() {
    if (!loadedAtMediator() || !adView) return;
    Debug::log("Showing facebook banner ad");
    is_fb_bannershow = true;
    const bool top = AdsUtils::instance && AdsUtils::instance->GameBannerPositionObj == AdsUtils::BannerPosition::TOP;
    // show() takes points while Screen::height() is in pixels, hence the conversion. On a screen
    // 640 points high a bottom banner gets y = 640 - 50 = 590; a top one gets 0.
    const double y = top ? 0.0 : AudienceNetwork::pixelsToPoints(static_cast<float>(Screen::height())) - bannerHeight;
    adView->show(0.0, y);
}

void AdsFB_BannerController::DestroyBanner() {
    if (!adView || !loadedAtMediator()) return;
    is_fb_bannershow = false;
    // adView stays non-null after dispose(), so clearing this flag is what keeps showBanner() off
    // the disposed view until a new load succeeds.
    setLoadedAtMediator(false);
    adView->dispose();
}

STUNTLINE_COMPONENT(AdsFB_BannerController);
