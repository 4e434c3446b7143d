#pragma once
#include "engine/core/MonoBehaviour.h"

// Picks the render resolution once per process from the screen's size and orientation, and whether the
// device can afford the visual effects.
class KivResolutionManager : public MonoBehaviour {
public:
    static inline bool OnlyOnce = false;  // set once the choice is made
    static inline int count = 0;          // supported screen resolutions, counted at the choice

    static void reflect(Reflect<KivResolutionManager>& r);

protected:
    void OnEnable() override;
    void Start() override;

private:
    struct Choice {
        int width;
        int height;
        bool effects;
    };
    // The resolution and effects for a screen, before the memory check.
    static Choice choose(int width, int height, bool portrait, bool landscape);
    static Choice reduced(int width, int height);
};
