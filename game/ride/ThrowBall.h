#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Rigidbody;

// A ball held in place until the T key throws it backwards; the thrower goes 5 s later.
class ThrowBall : public MonoBehaviour {
public:
    Ref<Rigidbody> Ball;
    int Force = 90000;

    static void reflect(Reflect<ThrowBall>& r);

protected:
    void Start() override;
    void Update() override;
};
