/*
 * Carries the other side's details into a collision callback. The collider arrives by reference
 * and is never null, the body may be null, and both are kept as plain pointers that do not extend
 * their lifetime.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

Collision::Collision(Collider& other, Rigidbody* otherBody, Vector3 relativeVelocity, Vector3 impulse,
                     std::vector<ContactPoint> contacts)
    : collider_(&other),
      rigidbody_(otherBody),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse),
      contacts_(std::move(contacts)) {}

GameObject& Collision::gameObject() const { return collider_->gameObject(); }

Transform& Collision::transform() const { return rigidbody_ ? rigidbody_->transform() : collider_->transform(); }
