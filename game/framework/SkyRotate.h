#pragma once
#include "engine/core/MonoBehaviour.h"

#include <memory>

class Material;

// Turns the sky slowly by its material's rotation value, wrapping after a full turn.
class SkyRotate : public MonoBehaviour {
public:
    std::shared_ptr<Material> skyMaterial;
    float Speed = 0.0f;  // degrees per second
    float counter = 0.0f;

    static void reflect(Reflect<SkyRotate>& r);

protected:
    void Update() override;
};
