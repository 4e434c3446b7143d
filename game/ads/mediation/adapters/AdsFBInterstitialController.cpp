#include "game/ads/mediation/adapters/AdsFBInterstitialController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { AdsFBInterstitialController::instance = nullptr; }};
}  // namespace

void AdsFBInterstitialController::reflect(Reflect<AdsFBInterstitialController>& r) {
    r.method("loadinterstitial", &AdsFBInterstitialController::loadinterstitial);
}

void AdsFBInterstitialController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsFBInterstitialController::loadinterstitial() { Debug::log("AdsFBInterstitialController: loadinterstitial"); }

STUNTLINE_COMPONENT(AdsFBInterstitialController);
