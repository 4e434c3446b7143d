#pragma once
#include "engine/core/MonoBehaviour.h"

// Scrolls its renderer's main texture sideways (water, conveyor belts).
class changeMaterial : public MonoBehaviour {
public:
    float scrollSpeed = 2.0f;

    static void reflect(Reflect<changeMaterial>& r);

protected:
    void Update() override;
};
