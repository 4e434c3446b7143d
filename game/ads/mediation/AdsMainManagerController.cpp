#include "game/ads/mediation/AdsMainManagerController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { AdsMainManagerController::instance = nullptr; }};
}  // namespace

void AdsMainManagerController::reflect(Reflect<AdsMainManagerController>& r) {
    r.method("Load_Splash_Ad", &AdsMainManagerController::Load_Splash_Ad)
        .method("Load_Instertitial", &AdsMainManagerController::Load_Instertitial)
        .method("Load_Instertitial_Selection_Ad", &AdsMainManagerController::Load_Instertitial_Selection_Ad)
        .method("Load_Instertitial_GP_Ad", &AdsMainManagerController::Load_Instertitial_GP_Ad)
        .method("Load_Banner_Ad", &AdsMainManagerController::Load_Banner_Ad);
}

void AdsMainManagerController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsMainManagerController::Load_Splash_Ad() { Debug::log("AdsMainManagerController: Load_Splash_Ad"); }
void AdsMainManagerController::Load_Instertitial() { Debug::log("AdsMainManagerController: Load_Instertitial"); }
void AdsMainManagerController::Load_Instertitial_Selection_Ad() {
    Debug::log("AdsMainManagerController: Load_Instertitial_Selection_Ad");
}
void AdsMainManagerController::Load_Instertitial_GP_Ad() {
    Debug::log("AdsMainManagerController: Load_Instertitial_GP_Ad");
}
void AdsMainManagerController::Load_Banner_Ad() { Debug::log("AdsMainManagerController: Load_Banner_Ad"); }

STUNTLINE_COMPONENT(AdsMainManagerController);
