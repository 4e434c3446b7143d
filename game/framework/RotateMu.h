#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/PointerDrag.h"

// Dragging across its object swings the main camera's rig round the world up axis.
class RotateMu : public MonoBehaviour {
public:
    Ref<Transform> cameraRig;

    static void reflect(Reflect<RotateMu>& r);

protected:
    void Start() override;
    void Update() override;

private:
    PointerDrag drag_;
};
