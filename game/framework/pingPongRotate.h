#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

// Swings its object about its local Z axis, reversing on a timer and easing into each new direction.
class pingPongRotate : public MonoBehaviour {
public:
    Vector2 InvokeTime{0.0f};  // x: first reversal, y: every reversal after it (seconds)
    float rotateSpeed = 10.0f;
    float catchUpSpeed = 1.0f;
    float catchUp = 0.0f;
    Vector3 rotar{0.0f};

    static void reflect(Reflect<pingPongRotate>& r);

    void InverseSpeed();

protected:
    void Start() override;
    void Update() override;
};
