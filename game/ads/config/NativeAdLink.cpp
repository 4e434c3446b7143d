/*
 * Registers a reset that puts the class-level state of the native-ad panels back to its initial
 * values.
 */
#include "game/ads/config/NativeAdLink.h"

#include "engine/core/ClassState.h"

namespace {
const ClassState::Registrar reset{[] {
    NativeAdLink::native_ins = nullptr;
    NativeAdLink::native_Start = false;
    NativeAdLink::IsPanelShowing = false;
    NativeAdLink::nativeShowing = false;
    NativeAdLink::NativeLoaded = false;
}};
}  // namespace
