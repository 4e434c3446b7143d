#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Rigidbody;

// A trap trigger: the rider passing it sends a ball rolling towards the camera side of the track.
class Thrower : public MonoBehaviour {
public:
    Ref<Rigidbody> BallRigidBody;

    static void reflect(Reflect<Thrower>& r);

protected:
    void OnTriggerEnter(Collider* other) override;
};
