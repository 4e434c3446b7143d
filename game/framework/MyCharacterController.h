#pragma once
#include "engine/core/MonoBehaviour.h"
#include "game/framework/PointerDrag.h"

// Lets the player turn a showcase model about the up axis by dragging round it.
class MyCharacterController : public MonoBehaviour {
public:
    float startAngle = 0.0f;

    static void reflect(Reflect<MyCharacterController>& r);

protected:
    void Update() override;

private:
    float pointerAngle() const;

    PointerDrag drag_;
};
