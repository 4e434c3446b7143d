/*
 * Loads one Audience Network interstitial ahead of time and steps through fallback identifiers
 * when a load fails. Start() begins the first load; the SDK answers through onLoaded(), or through
 * onFailed(), which moves check1 and check2 on and calls loadinterstitial() again. Those two flags
 * are the whole retry state: identifier() reads them at each load, so they must be set before
 * loadinterstitial() is called. isLoaded is what lets ShowInterstitial() show the ad.
 */
#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/adapters/IdentifierRetry.h"

using ZemAdSdk::AdIDs;

namespace {
const ClassState::Registrar reset{[] { AdsFBInterstitialController::instance = nullptr; }};
}  // namespace

void AdsFBInterstitialController::reflect(Reflect<AdsFBInterstitialController>& r) {
    r.field("fb_idSelector", &AdsFBInterstitialController::fb_idSelector)
        .method("loadinterstitial", &AdsFBInterstitialController::loadinterstitial)
        .method("LoadInterstitial", &AdsFBInterstitialController::LoadInterstitial)
        .method("ShowInterstitial", &AdsFBInterstitialController::ShowInterstitial);
}

void AdsFBInterstitialController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsFBInterstitialController::Start() {
    isLoaded = false;
    check1 = check2 = false;
    loadinterstitial();
}

void AdsFBInterstitialController::OnDestroy() {
    if (interstitialAd) interstitialAd->dispose();
    interstitialAd.reset();
    Debug::log("InterstitialAdTest was destroyed!");
}

// fb_idSelector picks the set, with values other than 1 and 2 falling to the general one, and the
// flags pick the entry. With fb_idSelector 1, check1 true and check2 false the result is
// FBInterExitID.
std::string AdsFBInterstitialController::identifier() const {
    using Set = const std::string*;
    struct Ids {
        Set custom, plain, all;
    };
    const Ids ids =
        fb_idSelector == 2   ? Ids{&AdIDs::FBInterPanel_CustomID, &AdIDs::FBInterPanelID, &AdIDs::FBInterPanel_AllID}
        : fb_idSelector == 1 ? Ids{&AdIDs::FBInterExit_CustomID, &AdIDs::FBInterExitID, &AdIDs::FBInterExit_AllID}
                             : Ids{&AdIDs::FBInter_CustomID, &AdIDs::FBInterID, &AdIDs::FBInter_AllID};
    if (!check1) return *ids.custom;
    if (!check2) return *ids.plain;
    return *ids.all;
}

void AdsFBInterstitialController::loadinterstitial() {
    if (interstitialAd) {
        Debug::log("DISPOSE");
        interstitialAd->dispose();
    }
    // Kept in a member so that onFailed() can log which identifier failed.
    interID = identifier();
    interstitialAd = std::make_unique<AudienceNetwork::InterstitialAd>(interID);
    interstitialAd->registerForAdInteraction(gameObject());
    interstitialAd->interstitialAdDidLoad = [this] { onLoaded(); };
    interstitialAd->interstitialAdDidFailWithError = [this](const std::string& error) { onFailed(error); };
    interstitialAd->interstitialAdWillLogImpression = [] { Debug::log("Interstitial ad logged impression."); };
    interstitialAd->interstitialAdDidClick = [] { Debug::log("Interstitial ad clicked."); };
    interstitialAd->loadAd();
}

void AdsFBInterstitialController::onLoaded() {
    Debug::log("Interstitial ad loaded.");
    isLoaded = true;
    // The retry state goes back to the start, so after a success with the plain identifier the
    // next load tries the custom one first again.
    check1 = check2 = false;
}

// The custom identifier, then the plain one, then the "all" one; then nothing until the next load.
void AdsFBInterstitialController::onFailed(const std::string& error) {
    isLoaded = false;
    Debug::log("Interstitial ad failed to load with error:-" + interID + "-:" + error);
    if (!IdentifierRetry::advance(check1, check2)) return;
    loadinterstitial();
}

// Unlike loadinterstitial(), which uses the flags as they stand, this restarts at the custom
// identifier.
void AdsFBInterstitialController::LoadInterstitial() {
    check1 = check2 = false;
    loadinterstitial();
}

// If no ad is ready, nothing is shown and the call only starts a new load from the custom
// identifier.
void AdsFBInterstitialController::ShowInterstitial() {
    if (isLoaded && interstitialAd) {
        Debug::log("show fb interestitial");
        isLoaded = false;
        check1 = check2 = false;
        interstitialAd->show();
    }
    check1 = check2 = false;
    loadinterstitial();
}

STUNTLINE_COMPONENT(AdsFBInterstitialController);
