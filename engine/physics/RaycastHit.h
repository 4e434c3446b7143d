#pragma once
#include "engine/math/Vector.h"

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The hit rigid body's transform, or the collider's when it has no body.
    Transform* transform = nullptr;
};
