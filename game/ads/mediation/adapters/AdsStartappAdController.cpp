#include "game/ads/mediation/adapters/AdsStartappAdController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { AdsStartappAdController::instance = nullptr; }};
}  // namespace

void AdsStartappAdController::reflect(Reflect<AdsStartappAdController>& r) {
    r.method("request_interstad", &AdsStartappAdController::request_interstad);
}

void AdsStartappAdController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsStartappAdController::request_interstad() { Debug::log("AdsStartappAdController: request_interstad"); }

STUNTLINE_COMPONENT(AdsStartappAdController);
