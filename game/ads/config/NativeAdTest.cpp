/*
 * Keeps the class-level state of a native-ad panel: waking makes a panel the current one,
 * disabling it clears the showing flag, and a registered reset restores the initial values.
 */
#include "game/ads/config/NativeAdTest.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"

namespace {

const ClassState::Registrar reset{[] {
    NativeAdTest::native_ins = nullptr;
    NativeAdTest::native_Start = false;
    NativeAdTest::IsPanelShowing = false;
    NativeAdTest::nativeShowing = false;
    NativeAdTest::NativeLoaded = false;
}};

}  // namespace

void NativeAdTest::Awake() { native_ins = this; }

void NativeAdTest::OnDisable() {
    IsPanelShowing = false;
    Debug::log("NativeAdTest: closed");
}

STUNTLINE_COMPONENT(NativeAdTest);
