#include "game/ads/promo/FuLLInster_ImageSaver.h"

#include "engine/core/ClassState.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { FuLLInster_ImageSaver::instance = nullptr; }};
}  // namespace

void FuLLInster_ImageSaver::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

STUNTLINE_COMPONENT(FuLLInster_ImageSaver);
