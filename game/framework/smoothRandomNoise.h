#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Bobs its object (or UI element) up and down on smooth noise, and can breathe its scale with it.
class smoothRandomNoise : public MonoBehaviour {
public:
    bool useForUi = false;
    bool useScaleAlso = false;
    float PerlinMultipler = 1.0f;
    float posMultipler = 1.0f;
    float ScaleMultipler = 1.0f;
    float StartY = 0.0f;
    float perlinVal = 0.0f;

    static void reflect(Reflect<smoothRandomNoise>& r);

    // Smooth gradient noise in about [0, 1], the same for the same point.
    static float perlinNoise(float x, float y);

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 startScale_{1.0f};
};
