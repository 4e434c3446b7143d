#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Drifts its object in one random heading picked at the first frame.
class Random_movement : public MonoBehaviour {
public:
    Vector3 dir{0.0f};

    static void reflect(Reflect<Random_movement>& r);

protected:
    void Start() override;
    void FixedUpdate() override;
};
