#pragma once
#include "engine/core/MonoBehaviour.h"

// Keeps objects at the edge of a narrow view from being culled too early. Our renderer draws everything
// the culling mask lets through, whatever the view, so the only work left is remembering the view.
class cullFixer : public MonoBehaviour {
public:
    float originalFieldOfView = 0.0f;

    static void reflect(Reflect<cullFixer>& r);

protected:
    void Start() override;
};
