#pragma once
#include "engine/core/MonoBehaviour.h"

// Background music: one of five tracks, changed at most every 20 s.
class BgMusicHandler : public MonoBehaviour {
public:
    static inline float lastTime = 0.0f;
    static inline bool noBg = false;

    static void reflect(Reflect<BgMusicHandler>& r);

    static void PlayOneBg();
    static void StopAllBG();

protected:
    void Start() override;
};
