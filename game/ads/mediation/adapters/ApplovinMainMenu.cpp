#include "game/ads/mediation/adapters/ApplovinMainMenu.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/AdsUtils.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"
#include "platform/ads/AppLovin.h"

namespace {
const ClassState::Registrar reset{[] { ApplovinMainMenu::ApplovinMainMenu_ins = nullptr; }};
}  // namespace

ApplovinMainMenu::ApplovinMainMenu() : SDK_KEY(ZemAdSdk::AdIDs::AppLovinId) {}

void ApplovinMainMenu::reflect(Reflect<ApplovinMainMenu>& r) {
    r.method("onAppLovinEventReceived", &ApplovinMainMenu::onAppLovinEventReceived);
}

// The network reports to the object named after the scene active now, so this object bears that name.
void ApplovinMainMenu::Start() {
    bannershow = false;
    ApplovinMainMenu_ins = this;
    if (!SDK_KEY.empty()) {
        AppLovin::setSdkKey(SDK_KEY);
        AppLovin::initializeSdk();
        AppLovin::setTestAdsEnabled("false");
        AppLovin::setUnityAdListener(SceneManager::getActiveScene().name());
        AppLovin::setRewardedVideoUsername("demo_user");
    }
    AppLovin::preloadInterstitial();
    AppLovin::loadIncentInterstitial();
}

bool ApplovinMainMenu::hasPreloadedInterstitial() { return AppLovin::hasPreloadedInterstitial(); }
void ApplovinMainMenu::preloadInterstitial() { AppLovin::preloadInterstitial(); }

void ApplovinMainMenu::ShowInterstitial() {
    Debug::log("Showing interstitial ad");
    if (AppLovin::hasPreloadedInterstitial()) AppLovin::showInterstitial();
}

bool ApplovinMainMenu::isIncentInterstitialReady() { return AppLovin::isIncentInterstitialReady(); }
void ApplovinMainMenu::ShowRewardedInterstitial() { AppLovin::showRewardedInterstitial(); }
void ApplovinMainMenu::LoadRewardedInterstitial() { AppLovin::loadIncentInterstitial(); }

void ApplovinMainMenu::ShowBanner() {
    Debug::log("Showing applovin banner ad");
    if (ApplovinMainMenu_ins) ApplovinMainMenu_ins->bannershow = true;
    const bool top = AdsUtils::instance && AdsUtils::instance->GameBannerPositionObj == AdsUtils::BannerPosition::TOP;
    AppLovin::showAd(AppLovin::AdPosition::Center, top ? AppLovin::AdPosition::Top : AppLovin::AdPosition::Bottom);
}

void ApplovinMainMenu::hideBanner() {
    Debug::log("hide applovin banner ad");
    if (ApplovinMainMenu_ins) ApplovinMainMenu_ins->bannershow = false;
    AppLovin::hideAd();
}

// Reward texts are only printed: an AppLovin video grants nothing.
void ApplovinMainMenu::onAppLovinEventReceived(const std::string& text) {
    Debug::log(text);
    if (!bannershow) return;
    AdsMediatorLink* mediator = AdsMediatorLink::live();
    if (!mediator) return;
    if (text == "LOADED") mediator->is_ApLovinbaner = true;
    if (text == "LOADFAILED") mediator->is_ApLovinbaner = false;
}

STUNTLINE_COMPONENT(ApplovinMainMenu);
