#pragma once
#include "engine/core/Behaviour.h"

// The ears of the scene. The master volume and the global pause belong to the runtime's audio, so
// they hold with or without a listener in the scene.
class AudioListener : public Behaviour {
public:
    // 0..1, scales every voice.
    static float volume();
    static void setVolume(float volume);
    // While paused no voice advances or sounds.
    static bool pause();
    static void setPause(bool paused);
};
