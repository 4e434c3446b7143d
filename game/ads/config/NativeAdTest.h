#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A native-ad panel: the class-level state the start-up reads and sets, and a close that logs.
class NativeAdTest : public MonoBehaviour {
public:
    // The last panel that woke.
    static inline Ref<NativeAdTest> native_ins;
    // Native ads may start.
    static inline bool native_Start = false;
    static inline bool IsPanelShowing = false;
    static inline bool nativeShowing = false;
    // Some native ad has loaded.
    static inline bool NativeLoaded = false;

    void OnDisable() override;

protected:
    void Awake() override;
};
