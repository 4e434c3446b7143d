/*
 * Clears the other banners off the main menu, asks for the mediation banner and, on repeat visits,
 * for an interstitial. The base class's Start runs setUpAds once per scene start, and the static
 * mainmenufirst, shared with the level selection, carries the first-visit state between scenes.
 */
#include "game/ads/promo/setup/MainMenuPrefab.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/NativeAdLink.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/promo/FullInster_ImageController.h"

namespace {
// The flag is static and outlives the scenes, so the reset of class state has to restore it.
const ClassState::Registrar reset{[] { MainMenuPrefab::mainmenufirst = true; }};
}  // namespace

void MainMenuPrefab::reflect(Reflect<MainMenuPrefab>&) {}

void MainMenuPrefab::setUpAds() {
    NativeAdLink::native_Start = true;
    FullInster_ImageController::isLoadingScene = false;
    AdCallingHelper::HideBigBanner();
    hideMediationBanner();
    if (!mainmenufirst) {
        if (AdsFBInterstitialController::instance) AdsFBInterstitialController::instance->fb_idSelector = 0;
        if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->hidebanner();
        AdsManagerMainMenu::IsBigBannerShowing = false;
        if (auto* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::SELECTION);
    }
    // Requested after the hides above, so that they cannot act on the new banner.
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->Load_Banner_Ad();
    // Cleared last, because the test above must still see the value from before this visit.
    mainmenufirst = false;
}

void MainMenuPrefab::OnCrossBtn_loadBanner(const Sender&, const EventArgs&) {
    if (noNativeBanner()) AdsMainManagerController::instance->Load_Banner_Ad();
}

STUNTLINE_COMPONENT(MainMenuPrefab);
