/*
 * Turns the joint's settings into a Bullet six-degree-of-freedom spring constraint.
 * createConstraint() reads the motions and limits once, so their setters call rebuild() to make a
 * change count. beforeStep() reads the drives and the target position anew each time, so those can
 * change without a rebuild. Both work through the JointProxy, which holds the constraint and
 * supplies the two bodies and their frames.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/physics/JointProxy.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

namespace {

using Motion = ConfigurableJointMotion;

// Bullet's 6-DoF constraint frees an axis whose lower limit is above its upper one.
void limit(btVector3& lower, btVector3& upper, int axis, Motion motion, float low, float high) {
    // Locked gives 0 and 0, Free gives the inverted pair 1 and -1, and Limited passes the range
    // through. A Limited axis with a range of zero therefore behaves as Locked.
    lower[axis] = motion == Motion::Locked ? 0.0f : motion == Motion::Limited ? low : 1.0f;
    upper[axis] = motion == Motion::Locked ? 0.0f : motion == Motion::Limited ? high : -1.0f;
}

btGeneric6DofSpring2Constraint* sixDofOf(JointProxy& proxy) {
    // The cast holds because createConstraint() installs no other type. A null constraint stays
    // null, which the caller has to check.
    return static_cast<btGeneric6DofSpring2Constraint*>(proxy.constraint());
}

}  // namespace

void SoftJointLimit::reflect(Reflect<SoftJointLimit>& r) {
    r.field("limit", &SoftJointLimit::limit).field("bounciness", &SoftJointLimit::bounciness);
}

void JointDrive::reflect(Reflect<JointDrive>& r) {
    r.field("positionSpring", &JointDrive::positionSpring)
        .field("positionDamper", &JointDrive::positionDamper)
        .field("maximumForce", &JointDrive::maximumForce);
}

void ConfigurableJoint::reflect(Reflect<ConfigurableJoint>& r) {
    r.inherit<Joint>()
        .field("secondaryAxis", &ConfigurableJoint::secondaryAxis_)
        .field("xMotion", &ConfigurableJoint::xMotion_)
        .field("yMotion", &ConfigurableJoint::yMotion_)
        .field("zMotion", &ConfigurableJoint::zMotion_)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion_)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion_)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion_)
        .field("linearLimit", &ConfigurableJoint::linearLimit_)
        .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit_)
        .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit_)
        .field("angularYLimit", &ConfigurableJoint::angularYLimit_)
        .field("angularZLimit", &ConfigurableJoint::angularZLimit_)
        .field("targetPosition", &ConfigurableJoint::targetPosition_)
        .field("xDrive", &ConfigurableJoint::xDrive_)
        .field("yDrive", &ConfigurableJoint::yDrive_)
        .field("zDrive", &ConfigurableJoint::zDrive_);
}
STUNTLINE_COMPONENT(ConfigurableJoint);

Vector3 ConfigurableJoint::jointSecondaryAxis() const { return secondaryAxis_; }

void ConfigurableJoint::setSecondaryAxis(const Vector3& axis) {
    secondaryAxis_ = axis;
    // The members set here and in the setters below are not read again after the constraint is
    // built, so storing them alone would have no effect on it.
    rebuild();
}

void ConfigurableJoint::setXMotion(Motion m) {
    xMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setYMotion(Motion m) {
    yMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setZMotion(Motion m) {
    zMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setAngularXMotion(Motion m) {
    angularXMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setAngularYMotion(Motion m) {
    angularYMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setAngularZMotion(Motion m) {
    angularZMotion_ = m;
    rebuild();
}
void ConfigurableJoint::setLinearLimit(const SoftJointLimit& l) {
    linearLimit_ = l;
    rebuild();
}
void ConfigurableJoint::setLowAngularXLimit(const SoftJointLimit& l) {
    lowAngularXLimit_ = l;
    rebuild();
}
void ConfigurableJoint::setHighAngularXLimit(const SoftJointLimit& l) {
    highAngularXLimit_ = l;
    rebuild();
}
void ConfigurableJoint::setAngularYLimit(const SoftJointLimit& l) {
    angularYLimit_ = l;
    rebuild();
}
void ConfigurableJoint::setAngularZLimit(const SoftJointLimit& l) {
    angularZLimit_ = l;
    rebuild();
}

// Limits are collected per axis into two vectors and set in one go, first linear, then angular.
// For the angular X axis the range is negated and its ends are swapped: a low limit of -20 and a
// high limit of 45 degrees become -45 to 20, in radians.
void ConfigurableJoint::createConstraint(JointProxy& proxy) {
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(proxy.bodyA(), proxy.bodyB(), proxy.frameA(),
                                                                  proxy.frameB(), RO_XYZ);
    btVector3 lower, upper;
    // One distance serves all three linear axes, each on its own, so the allowed region is a box
    // and not a sphere.
    const float l = linearLimit_.limit;
    limit(lower, upper, 0, xMotion_, -l, l);
    limit(lower, upper, 1, yMotion_, -l, l);
    limit(lower, upper, 2, zMotion_, -l, l);
    joint->setLinearLowerLimit(lower);
    joint->setLinearUpperLimit(upper);
    // Bullet measures the connected frame against this one; our angles are this body's, so X flips.
    limit(lower, upper, 0, angularXMotion_, -highAngularXLimit_.limit * Mathf::Deg2Rad,
          -lowAngularXLimit_.limit * Mathf::Deg2Rad);
    // Y and Z have symmetric ranges, which a change of sign leaves as they are.
    limit(lower, upper, 1, angularYMotion_, -angularYLimit_.limit * Mathf::Deg2Rad,
          angularYLimit_.limit * Mathf::Deg2Rad);
    limit(lower, upper, 2, angularZMotion_, -angularZLimit_.limit * Mathf::Deg2Rad,
          angularZLimit_.limit * Mathf::Deg2Rad);
    joint->setAngularLowerLimit(lower);
    joint->setAngularUpperLimit(upper);
    // Ownership of the constraint passes to the proxy.
    proxy.install(std::move(joint));
}

void ConfigurableJoint::beforeStep(JointProxy& proxy, float /*step*/) {
    btGeneric6DofSpring2Constraint* joint = sixDofOf(proxy);
    if (!joint) return;
    // Refreshes the pivot offsets that getRelativePivotPosition() returns below; without it they
    // would date from an earlier pose.
    joint->calculateTransforms();
    const JointDrive* drives[3] = {&xDrive_, &yDrive_, &zDrive_};
    for (int axis = 0; axis < 3; ++axis) {
        const JointDrive& drive = *drives[axis];
        const bool on = drive.positionSpring > 0.0f || drive.positionDamper > 0.0f;
        // Set on each call, so a drive whose spring and damper have both dropped to zero is
        // switched off again.
        joint->enableSpring(axis, on);
        if (!on) continue;
        // The spring's pull is capped at the drive's maximum force.
        const float error = std::abs(targetPosition_[axis] - joint->getRelativePivotPosition(axis));
        // Force is stiffness times error. With a spring of 1000, a maximum of 50 and an error of
        // 0.1, the stiffness falls to 500 and the pull is exactly 50. At zero error there is no
        // pull, and the division is skipped.
        const float stiffness =
            error > 0.0f ? std::min(drive.positionSpring, drive.maximumForce / error) : drive.positionSpring;
        joint->setStiffness(axis, stiffness);
        joint->setDamping(axis, drive.positionDamper);
        joint->setEquilibriumPoint(axis, targetPosition_[axis]);
    }
    // Bullet does not solve sleeping bodies, so body A is woken for a changed drive or target to
    // act.
    proxy.bodyA().activate();
}
