#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The camera of 2D scenes: over its target in x and y, at its own depth.
class CameraFollow2D : public MonoBehaviour {
public:
    Ref<Transform> target;
    Ref<Transform> cam;

    static void reflect(Reflect<CameraFollow2D>& r);

protected:
    void Start() override;
    void Update() override;
};
