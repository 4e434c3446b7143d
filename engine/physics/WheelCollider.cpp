/*
 * Holds a wheel's settings and reads out the state that `WheelSolver`, a friend, keeps in its
 * private fields: ground contact, spin and suspension travel. The tyre curve is evaluated here
 * too.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

// Symmetric in slip, and `stiffness` is not applied here. With the default curve, slip 0.2 gives
// 0.5, 0.6 gives 0.75, and 0.8 or more gives 0.5. The falling branch needs `extremumSlip` below
// `asymptoteSlip`, which keeps its divisor positive.
float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::abs(slip);
    float value = asymptoteValue;
    if (s < extremumSlip)
        value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
    else if (s < asymptoteSlip)
        value = Mathf::lerp(extremumValue, asymptoteValue, (s - extremumSlip) / (asymptoteSlip - extremumSlip));
    return value;
}

void WheelFrictionCurve::reflect(Reflect<WheelFrictionCurve>& r) {
    r.field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .field("extremumValue", &WheelFrictionCurve::extremumValue)
        .field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .field("stiffness", &WheelFrictionCurve::stiffness);
}

void WheelCollider::reflect(Reflect<WheelCollider>& r) {
    r.inherit<Collider>()
        .field("center", &WheelCollider::center_)
        .field("radius", &WheelCollider::radius_)
        .field("suspensionDistance", &WheelCollider::suspensionDistance_)
        .field("suspensionSpring", &WheelCollider::suspensionSpring_)
        .field("mass", &WheelCollider::mass_)
        .field("wheelDampingRate", &WheelCollider::wheelDampingRate_)
        .field("forwardFriction", &WheelCollider::forwardFriction_)
        .field("sidewaysFriction", &WheelCollider::sidewaysFriction_)
        .field("motorTorque", &WheelCollider::motorTorque_)
        .field("brakeTorque", &WheelCollider::brakeTorque_)
        .field("steerAngle", &WheelCollider::steerAngle_);
}
STUNTLINE_COMPONENT(WheelCollider);

// Clears the contact so that a disabled wheel neither reports ground nor keeps a pointer to the
// collider it stood on.
void WheelCollider::engineDisable() {
    Collider::engineDisable();
    grounded_ = false;
    hit_ = {};
}

float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * Mathf::PI); }

// Leaves `hit` untouched when the wheel is in the air.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const float travel = suspensionDistance_ * std::abs(t.lossyScale().y);
    // Before the first step the wheel is drawn hanging at full travel: 0.3 at a Y scale of 2 puts
    // it 0.6 below the centre.
    const float extension = extension_ < 0.0f ? travel : extension_;
    const Quaternion base = t.rotation();
    position = t.transformPoint(center_) - base * Vectors::up * extension;
    // Order matters: the roll comes first, about the axle, and steering then turns the rolled
    // wheel. Swapped, the steering axis would roll with the wheel.
    rotation = base * Rotation::angleAxis(steerAngle_, Vectors::up) * Rotation::angleAxis(spinAngle_, Vectors::right);
}
