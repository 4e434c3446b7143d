#include "game/ads/mediation/adapters/AdsChartboostController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { AdsChartboostController::instance = nullptr; }};
}  // namespace

void AdsChartboostController::reflect(Reflect<AdsChartboostController>& r) {
    r.method("casheinstertital", &AdsChartboostController::casheinstertital);
}

void AdsChartboostController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsChartboostController::casheinstertital() { Debug::log("AdsChartboostController: casheinstertital"); }

STUNTLINE_COMPONENT(AdsChartboostController);
