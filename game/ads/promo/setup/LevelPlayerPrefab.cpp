/*
 * Prepares the ads when the level selection starts: the base class's Start calls setUpAds, and a
 * closing house ad asks for the banner again through OnCrossBtn_loadBanner.
 */
#include "game/ads/promo/setup/LevelPlayerPrefab.h"

#include "engine/core/Reflect.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "game/ads/promo/setup/MainMenuPrefab.h"

void LevelPlayerPrefab::reflect(Reflect<LevelPlayerPrefab>&) {}

void LevelPlayerPrefab::setUpAds() {
    if (AdsFBInterstitialController::instance) AdsFBInterstitialController::instance->fb_idSelector = 0;
    // From here on a main menu visit counts as a repeat, even if no menu ran before.
    MainMenuPrefab::mainmenufirst = false;
    AdsManagerMainMenu::IsBigBannerShowing = false;
    if (auto* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::GP);
}

void LevelPlayerPrefab::OnCrossBtn_loadBanner(const Sender&, const EventArgs&) {
    // noNativeBanner is true only when the mediator exists, so instance needs no check of its own.
    if (noNativeBanner()) AdsMainManagerController::instance->Load_Banner_Ad();
}

STUNTLINE_COMPONENT(LevelPlayerPrefab);
