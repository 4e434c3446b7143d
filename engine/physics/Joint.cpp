/*
 * Holds the settings shared by the joint types and keeps the physics world told of them. Enabling
 * registers the joint with the world and disabling removes it; in between, each setter stores its
 * value and drops the current constraint, so the next sync makes one from the new settings.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

void Joint::reflect(Reflect<Joint>& r) {
    r.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("connectedAnchor", &Joint::connectedAnchor_)
        .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_)
        .field("breakForce", &Joint::breakForce_)
        .field("enableCollision", &Joint::enableCollision_);
}

void Joint::engineEnable() { Runtime::current().module<PhysicsWorld>().addJoint(*this); }

void Joint::engineDisable() {
    // The world may already be gone here, and asking with findModule avoids counting on it.
    if (auto* world = Runtime::current().findModule<PhysicsWorld>()) world->removeJoint(*this);
}

void Joint::rebuild() {
    // Without a proxy the joint is not registered, and the stored settings are used once it is.
    if (proxy_) proxy_->recapture();
}

Vector3 Joint::jointSecondaryAxis() const {
    const Vector3 a = glm::length(axis_) > 1e-6f ? glm::normalize(axis_) : Vectors::right;
    // An axis close to up would give a cross product near zero, so forward steps in from 0.9 on.
    // The result is not unit length; jointBasis normalizes it.
    const Vector3 helper = std::abs(a.y) < 0.9f ? Vectors::up : Vectors::forward;
    return glm::cross(helper, a);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    rebuild();
}

void Joint::setAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    rebuild();
}

void Joint::setAxis(const Vector3& axis) {
    axis_ = axis;
    rebuild();
}

void Joint::setConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    rebuild();
}

void Joint::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    rebuild();
}

void Joint::setBreakForce(float force) {
    breakForce_ = force;
    rebuild();
}

void Joint::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    rebuild();
}
