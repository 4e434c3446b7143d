#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Stops and restarts the spinning of a bike's two wheels.
class RotationOff : public MonoBehaviour {
public:
    Ref<GameObject> tirefront;
    Ref<GameObject> tirerare;

    static void reflect(Reflect<RotationOff>& r);

    void RotationOffFunction();
    void RotationOnFunction();

private:
    void switchWheels(bool on);
};
