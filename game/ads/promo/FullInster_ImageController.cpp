#include "game/ads/promo/FullInster_ImageController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { FullInster_ImageController::isLoadingScene = false; }};
}  // namespace

STUNTLINE_COMPONENT(FullInster_ImageController);
