#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"

// Grip as a function of slip: rising to the extremum, then falling to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float evaluate(float slip) const;
    static void reflect(Reflect<WheelFrictionCurve>& r);
};

// Where a grounded wheel touches, and what the tyre did there in the last step.
struct WheelHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 forwardDir{0.0f};
    Vector3 sidewaysDir{0.0f};
    float force = 0.0f;  // suspension force, N
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

// A ray-cast wheel: the suspension travels down the wheel's local -Y from `center`; spring, damper, motor,
// brake and tyre friction act on the attached rigid body each fixed step.
class WheelCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float distance) { suspensionDistance_ = distance; }
    JointSpring suspensionSpring() const { return suspensionSpring_; }
    void setSuspensionSpring(const JointSpring& spring) { suspensionSpring_ = spring; }
    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass; }
    float wheelDampingRate() const { return wheelDampingRate_; }
    void setWheelDampingRate(float rate) { wheelDampingRate_ = rate; }
    WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
    void setForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
    void setSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float torque) { motorTorque_ = torque; }
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float torque) { brakeTorque_ = torque; }
    float steerAngle() const { return steerAngle_; }  // degrees about the wheel's up axis
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

    bool isGrounded() const { return grounded_; }
    float rpm() const;
    float sprungMass() const { return sprungMass_; }
    bool getGroundHit(WheelHit& hit) const;
    // The visible wheel: on the suspension, steered and rolled.
    void getWorldPose(Vector3& position, Quaternion& rotation) const;

    ColliderShape shape() const override { return {}; }
    static void reflect(Reflect<WheelCollider>& r);

protected:
    void engineDisable() override;

private:
    friend class WheelSolver;

    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
    float mass_ = 20.0f;
    float wheelDampingRate_ = 0.25f;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // Simulation state.
    bool grounded_ = false;
    WheelHit hit_;
    float extension_ = -1.0f;       // wheel centre below the top of its travel, m; negative before the first step
    float angularVelocity_ = 0.0f;  // rad/s, positive rolling forwards
    float spinAngle_ = 0.0f;        // degrees
    float sprungMass_ = 0.0f;
};
