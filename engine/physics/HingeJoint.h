#pragma once
#include "engine/physics/Joint.h"
#include "engine/physics/JointSpring.h"

// Angle limits in degrees, of this body relative to the connected one.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;

    static void reflect(Reflect<JointLimits>& r);
};

// Turns the hinge at `targetVelocity` degrees per second with at most `force` newton metres.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;

    static void reflect(Reflect<JointMotor>& r);
};

// One rotational degree of freedom about `axis` through `anchor`.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    JointLimits limits() const { return limits_; }
    void setLimits(const JointLimits& limits);
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool use) { useSpring_ = use; }
    JointSpring spring() const { return spring_; }
    void setSpring(const JointSpring& spring) { spring_ = spring; }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use) { useMotor_ = use; }
    JointMotor motor() const { return motor_; }
    void setMotor(const JointMotor& motor) { motor_ = motor; }

    // Degrees, of this body relative to the connected one, from where the joint was made.
    float angle() const;
    // Degrees per second.
    float velocity() const;

    static void reflect(Reflect<HingeJoint>& r);

private:
    void createConstraint(JointProxy& proxy) override;
    void beforeStep(JointProxy& proxy, float step) override;

    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};
