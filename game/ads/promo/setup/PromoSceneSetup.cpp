/*
 * Runs the steps the ad set-ups share: it resets the time scale, calls the subclass's setUpAds,
 * and passes house-ad closings to the subclass while the component is enabled.
 */
#include "game/ads/promo/setup/PromoSceneSetup.h"

#include "engine/core/Time.h"
#include "game/ads/mediation/AdsMainManagerController.h"

void PromoSceneSetup::OnEnable() {
    AdsMainManagerController::crossbtn.subscribe(this, &PromoSceneSetup::onHouseAdClosed);
}

void PromoSceneSetup::OnDisable() {
    // Must name the same object and method as the subscription in OnEnable.
    AdsMainManagerController::crossbtn.unsubscribe(this, &PromoSceneSetup::onHouseAdClosed);
}

void PromoSceneSetup::Start() {
    Time::setTimeScale(1.0f);
    setUpAds();
}

void PromoSceneSetup::onHouseAdClosed(const Sender& sender, const EventArgs& args) {
    OnCrossBtn_loadBanner(sender, args);
}

// Also false without a mediator, so callers may use instance directly after a true result.
bool PromoSceneSetup::noNativeBanner() {
    return AdsMainManagerController::instance && !AdsMainManagerController::instance->is_nativebanercheck;
}

void PromoSceneSetup::hideMediationBanner() {
    // Twice, as every screen that takes the banner down does.
    for (int i = 0; i < 2; ++i)
        if (AdsMainManagerController::instance) AdsMainManagerController::instance->hide_Banner();
}
