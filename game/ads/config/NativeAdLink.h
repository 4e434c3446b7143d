#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// What the libraries below the native-ad panels see of them: the class-level state the start-up, the
// full-screen house ad and the AdMob adapter read and set, and the calls those make on the last panel
// that woke. The panel component derives from it.
class NativeAdLink : public MonoBehaviour {
public:
    // The last panel that woke.
    static inline Ref<NativeAdLink> native_ins;
    // Native ads may start.
    static inline bool native_Start = false;
    static inline bool IsPanelShowing = false;
    // A native ad waits for the full-screen house ad to close.
    static inline bool nativeShowing = false;
    // Some native ad has loaded.
    static inline bool NativeLoaded = false;

    // The big banner standing in for this panel failed; the panel's own native attempts failed.
    bool admobFail = false;
    bool fbFail = false;

    virtual void showfbNative() = 0;
    // Shows the native ad 2 s of real time from now.
    virtual void ReadyToNative() = 0;
    // Falls back to the panel's GIF house ad.
    virtual void showGif() = 0;
};
