/*
 * Owns the Bullet constraint of one joint and decides when it may exist. The first sync with both
 * bodies in the world captures the joint frames on the objects, then lets the joint create its
 * constraint, which comes back through install. Later syncs keep it while bodies and generations
 * match, and otherwise make it again from the same frames.
 */
#include "engine/physics/JointProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace {

// Turns a breaking force into the impulse one step may carry.
constexpr float fixedStep = 0.02f;

// Columns X = axis, Y = the secondary axis made perpendicular, Z = X x Y.
btMatrix3x3 jointBasis(const Vector3& axis, const Vector3& secondary) {
    btVector3 x = toBullet(axis);
    x = x.fuzzyZero() ? btVector3(1, 0, 0) : x.normalized();
    btVector3 y = toBullet(secondary);
    // Taking away the part along X leaves Y perpendicular; if nothing is left, the two were
    // parallel and any perpendicular will do.
    y -= x * x.dot(y);
    if (y.fuzzyZero()) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor takes rows, so each row lists one component of x, y and z.
    return {x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()};
}

}  // namespace

JointProxy::JointProxy(Joint& owner, BulletWorld& bullet) : owner_(owner), bullet_(bullet) {}

JointProxy::~JointProxy() { detach(); }

void JointProxy::sync(BodyProxy* own, BodyProxy* connected) {
    // A living connected body without a proxy keeps the joint waiting, instead of tying it to the
    // world.
    const bool wantsBody = owner_.connectedBody_ && owner_.connectedBody_->isAlive();
    if (broken_ || !own || (wantsBody && !connected) || !own->isInWorld() || (connected && !connected->isInWorld())) {
        detach();
        return;
    }
    const bool current = constraint_ && own == own_ && connected == connected_ && own->generation() == ownGeneration_ &&
                         (!connected || connected->generation() == connectedGeneration_);
    if (current) return;
    detach();
    if (!captured_) capture(*own, connected);
    // The bodies must be set before createConstraint, which reads them through bodyA, bodyB and
    // the frames.
    own_ = own;
    connected_ = connected;
    ownGeneration_ = own->generation();
    connectedGeneration_ = connected ? connected->generation() : -1;
    owner_.createConstraint(*this);
}

void JointProxy::detach() {
    // Bullet keeps a plain pointer to the constraint, so it leaves the world before it is freed.
    // The captured frames stay.
    if (constraint_) bullet_.dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
    own_ = nullptr;
    connected_ = nullptr;
}

void JointProxy::recapture() {
    detach();
    captured_ = false;
    broken_ = false;
}

void JointProxy::breakOff() {
    detach();
    broken_ = true;
}

// Bullet disables a constraint whose impulse passes its breaking threshold.
bool JointProxy::hasBroken() const { return constraint_ && !constraint_->isEnabled(); }

void JointProxy::capture(const BodyProxy& own, const BodyProxy* connected) {
    const Transform& a = own.owner().transform();
    const Vector3 anchor = a.transformPoint(owner_.anchor_);
    // Both frames get this one world basis, so the joint starts with no turn between them.
    const btMatrix3x3 basis = jointBasis(a.rotation() * owner_.axis_, a.rotation() * owner_.jointSecondaryAxis());
    frameOnA_ = poseOf(a).inverse() * btTransform(basis, toBullet(anchor));
    if (connected) {
        const Transform& b = connected->owner().transform();
        if (owner_.autoConfigureConnectedAnchor_) owner_.connectedAnchor_ = b.inverseTransformPoint(anchor);
        frameOnB_ = poseOf(b).inverse() * btTransform(basis, toBullet(b.transformPoint(owner_.connectedAnchor_)));
    } else {
        if (owner_.autoConfigureConnectedAnchor_) owner_.connectedAnchor_ = anchor;
        frameOnB_ = btTransform(basis, toBullet(owner_.connectedAnchor_));
    }
    captured_ = true;
}

btRigidBody& JointProxy::bodyA() const { return own_->body(); }
btRigidBody& JointProxy::bodyB() const { return connected_ ? connected_->body() : btTypedConstraint::getFixedBody(); }

// Bullet's body origin is the centre of mass: an anchor at height 1 with the centre at 0.4 ends up
// at 0.6.
btTransform JointProxy::frameA() const { return translation(-toBullet(own_->centerOfMass())) * frameOnA_; }

btTransform JointProxy::frameB() const {
    return connected_ ? translation(-toBullet(connected_->centerOfMass())) * frameOnB_ : frameOnB_;
}

void JointProxy::install(std::unique_ptr<btTypedConstraint> constraint) {
    constraint_ = std::move(constraint);
    // A break force of 500 becomes a threshold of 10; an infinite one leaves Bullet's default,
    // which does not break.
    if (std::isfinite(owner_.breakForce_)) constraint_->setBreakingImpulseThreshold(owner_.breakForce_ * fixedStep);
    bullet_.dynamics().addConstraint(constraint_.get(), !owner_.enableCollision_);
}
