#include "game/ads/mediation/AdsMainManagerController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Object.h"

namespace {
const ClassState::Registrar reset{[] { AdsMainManagerController::instance = nullptr; }};
}  // namespace

void AdsMainManagerController::reflect(Reflect<AdsMainManagerController>& r) {
    r.method("Load_Splash_Ad", &AdsMainManagerController::Load_Splash_Ad);
}

void AdsMainManagerController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsMainManagerController::Load_Splash_Ad() { Debug::log("AdsMainManagerController: Load_Splash_Ad"); }

STUNTLINE_COMPONENT(AdsMainManagerController);
