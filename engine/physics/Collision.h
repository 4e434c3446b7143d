#pragma once
#include "engine/math/Vector.h"

#include <vector>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch; the normal points towards this collider.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback learns about the other side.
class Collision {
public:
    // `otherBody` is the rigid body the other collider is attached to, if any.
    Collision(Collider& other, Rigidbody* otherBody, Vector3 relativeVelocity, Vector3 impulse,
              std::vector<ContactPoint> contacts);

    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    GameObject& gameObject() const;
    // The other side's rigid body transform, or its collider's when it has no body.
    Transform& transform() const;
    // The other side's velocity minus this side's, before the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    Vector3 impulse() const { return impulse_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& getContact(int index) const { return contacts_[static_cast<size_t>(index)]; }

private:
    Collider* collider_;
    Rigidbody* rigidbody_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};
