/*
 * Switches the ads over from the main menu to gameplay. setUpAds clears the menu flag and hands
 * over the panel identifiers on every platform, then on Android hides the other banners before
 * requesting the smart banner.
 */
#include "game/ads/promo/setup/GameplayPrefab.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/promo/setup/MainMenuPrefab.h"

void GameplayPrefab::reflect(Reflect<GameplayPrefab>&) {}

void GameplayPrefab::setUpAds() {
    MainMenuPrefab::mainmenufirst = false;
    if (AdsFBInterstitialController::instance) AdsFBInterstitialController::instance->fb_idSelector = panelIdentifiers;
    if (Application::platform() != RuntimePlatform::Android) return;
    AdCallingHelper::HideBigBanner();
    hideMediationBanner();
    if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_smart_banner();
}

void GameplayPrefab::OnCrossBtn_loadBanner(const Sender&, const EventArgs&) {
    // The smart banner is requested again only when noNativeBanner reports true and the manager
    // exists.
    if (noNativeBanner() && AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_smart_banner();
}

STUNTLINE_COMPONENT(GameplayPrefab);
