#pragma once
#include "engine/core/MonoBehaviour.h"

// The demo's guide: spins its object, counts the visit in the preferences, and after a while moves on to
// the next scene of the build.
class DemoTour : public MonoBehaviour {
public:
    float stay = 2.0f;          // seconds of game time in this scene
    float degreesPerSecond = 90.0f;
    bool last = false;          // the tour ends here: quit instead of moving on

    static void reflect(Reflect<DemoTour>& r);

    void Start() override;
    void Update() override;

private:
    Routine moveOn();
};
