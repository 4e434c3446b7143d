/*
 * Turns a joint's settings into a Bullet hinge and reads angle and spin back from it. Limits go
 * into the constraint when it is made, so their setters rebuild it, while motor and spring are
 * read afresh before each step. Settings are in degrees and Bullet works in radians, so values are
 * converted on the way in and out.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/physics/JointProxy.h"

#include <btBulletDynamicsCommon.h>

namespace {

// Bullet's hinge turns about its frames' Z axis; ours about X.
btTransform hingeFrame(const btTransform& jointFrame) {
    // A quarter turn about Y carries the frame's Z onto the joint's X, so Bullet's hinge axis
    // falls on the joint axis.
    return jointFrame * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
}

btHingeConstraint* hingeOf(JointProxy* proxy) {
    // The cast holds because createConstraint installs nothing but a hinge; a proxy still waiting
    // for its bodies gives null.
    return proxy ? static_cast<btHingeConstraint*>(proxy->constraint()) : nullptr;
}

// The hinge axis in the world, and how fast this body turns about it relative to the connected one.
btVector3 worldAxis(const btHingeConstraint& h) {
    return h.getRigidBodyA().getWorldTransform().getBasis() * h.getAFrame().getBasis().getColumn(2);
}

float relativeSpin(const btHingeConstraint& h) {
    return (h.getRigidBodyA().getAngularVelocity() - h.getRigidBodyB().getAngularVelocity()).dot(worldAxis(h));
}

}  // namespace

void JointLimits::reflect(Reflect<JointLimits>& r) {
    r.field("min", &JointLimits::min).field("max", &JointLimits::max).field("bounciness", &JointLimits::bounciness);
}

void JointMotor::reflect(Reflect<JointMotor>& r) {
    r.field("targetVelocity", &JointMotor::targetVelocity)
        .field("force", &JointMotor::force)
        .field("freeSpin", &JointMotor::freeSpin);
}

void HingeJoint::reflect(Reflect<HingeJoint>& r) {
    r.inherit<Joint>()
        .field("useLimits", &HingeJoint::useLimits_)
        .field("limits", &HingeJoint::limits_)
        .field("useSpring", &HingeJoint::useSpring_)
        .field("spring", &HingeJoint::spring_)
        .field("useMotor", &HingeJoint::useMotor_)
        .field("motor", &HingeJoint::motor_);
}
STUNTLINE_COMPONENT(HingeJoint);

void HingeJoint::setUseLimits(bool use) {
    // The rebuild also takes the joint frames again, so angles and limits count from the pose at
    // that time.
    useLimits_ = use;
    rebuild();
}

void HingeJoint::setLimits(const JointLimits& limits) {
    limits_ = limits;
    rebuild();
}

float HingeJoint::angle() const {
    btHingeConstraint* h = hingeOf(proxy_);
    return h ? h->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
    const btHingeConstraint* h = hingeOf(proxy_);
    return h ? relativeSpin(*h) * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint::createConstraint(JointProxy& proxy) {
    auto hinge = std::make_unique<btHingeConstraint>(proxy.bodyA(), proxy.bodyB(), hingeFrame(proxy.frameA()),
                                                     hingeFrame(proxy.frameB()));
    // The hinge angle is this body's turn relative to the connected one, as the limits are given.
    if (useLimits_)
        hinge->setLimit(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad, 0.9f, 0.3f, limits_.bounciness);
    proxy.install(std::move(hinge));
}

void HingeJoint::beforeStep(JointProxy& proxy, float step) {
    btHingeConstraint* h = hingeOf(&proxy);
    if (!h) return;
    // Bullet takes the motor's strength as an impulse per step: a force of 100 over a step of 0.02
    // allows 2.
    if (useMotor_)
        h->enableAngularMotor(true, motor_.targetVelocity * Mathf::Deg2Rad, motor_.force * step);
    else
        h->enableMotor(false);
    if (!useSpring_) return;
    // The spring acts per radian: with spring 50, target 90 and the hinge resting at 0, the torque
    // is 50 * 1.571, about 78.5.
    const float angle = h->getHingeAngle();
    const float torque =
        spring_.spring * (spring_.targetPosition * Mathf::Deg2Rad - angle) - spring_.damper * relativeSpin(*h);
    // The connected body takes the opposite torque only if it has mass; an inverse mass of 0 means
    // it cannot be turned.
    const btVector3 axis = worldAxis(*h);
    h->getRigidBodyA().applyTorque(axis * torque);
    h->getRigidBodyA().activate();
    if (h->getRigidBodyB().getInvMass() > 0.0f) h->getRigidBodyB().applyTorque(-axis * torque);
}
