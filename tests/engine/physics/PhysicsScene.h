/*
 * Builds the shared props of the physics tests: boxes and balls placed in world space, static
 * unless a Rigidbody is added. The dynamic helpers return the body, from which a test reaches the
 * object, while the static ones return the object.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/ContactCounter.h"

#include <string>

// Small scenes built in code for the physics tests.
namespace PhysicsScene {

// The size goes to the collider and not to the object's scale, so children attached later are not
// stretched.
inline GameObject* box(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(position);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
}

// A wide static slab whose top face is at y = 0.
inline GameObject* floor() { return box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

inline Rigidbody* dynamicBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f)) {
    return box(name, position, size)->addComponent<Rigidbody>();
}

inline Rigidbody* ball(const std::string& name, const Vector3& position, float radius) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(position);
    o->addComponent<SphereCollider>()->setRadius(radius);
    return o->addComponent<Rigidbody>();
}

}  // namespace PhysicsScene
