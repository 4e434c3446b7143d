/*
 * Exposes the two banner positions to reflection by name and publishes the component as the shared
 * instance once Start runs; a class-state reset drops it.
 */
#include "game/ads/config/AdsUtils.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { AdsUtils::instance = nullptr; }};
}  // namespace

void AdsUtils::reflect(Reflect<AdsUtils>& r) {
    r.field("GameBannerPositionObj", &AdsUtils::GameBannerPositionObj)
        .field("GameBIGBannerPositionObj", &AdsUtils::GameBIGBannerPositionObj);
}

void AdsUtils::Start() { instance = this; }

STUNTLINE_COMPONENT(AdsUtils);
