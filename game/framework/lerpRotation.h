#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Turns its object towards a target rotation, faster as time goes on, and lands on it 20 s in.
// The track's plane trigger switches it on.
class lerpRotation : public MonoBehaviour {
public:
    Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float speed = 0.05f;

    static void reflect(Reflect<lerpRotation>& r);

protected:
    void Update() override;
};
