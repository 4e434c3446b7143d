#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Pulses its object's scale about the scale it started with.
class TrignometricScale : public MonoBehaviour {
public:
    Vector3 Speed{0.0f};
    Vector3 Frequency{0.0f};

    static void reflect(Reflect<TrignometricScale>& r);

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 startScale_{1.0f};
};
