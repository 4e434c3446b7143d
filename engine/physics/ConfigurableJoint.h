/*
 * Declares a joint whose six motions are set one by one, along with the limit and drive values it
 * is built from. Settings fall into two groups: motions, limits and the secondary axis go through
 * setters that rebuild the constraint, while drives and the target are just stored, because
 * beforeStep() reads them again each time.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/physics/Joint.h"

#include <limits>

enum class ConfigurableJointMotion { Locked, Limited, Free };

// Pairs each motion with its text name. An enumerator added above needs an entry here too. The
// views point to string literals, so they stay valid for the whole run.
template <>
struct EnumNames<ConfigurableJointMotion> {
    static std::vector<std::pair<std::string_view, ConfigurableJointMotion>> all() {
        return {{"Locked", ConfigurableJointMotion::Locked},
                {"Limited", ConfigurableJointMotion::Limited},
                {"Free", ConfigurableJointMotion::Free}};
    }
};

// A limit of a linear (metres) or angular (degrees) motion.
struct SoftJointLimit {
    // At the default of 0, a Limited motion has no room and is held as if it were Locked.
    float limit = 0.0f;
    float bounciness = 0.0f;

    static void reflect(Reflect<SoftJointLimit>& r);
};

// A position drive along one joint axis.
struct JointDrive {
    // A drive is off while spring and damper are both zero, which is the default.
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    // The default is so large that the spring is in effect uncapped.
    float maximumForce = std::numeric_limits<float>::max();

    static void reflect(Reflect<JointDrive>& r);
};

// Each linear and angular motion of the joint frame (X = `axis`, Y = `secondaryAxis`) locked, limited or
// free, with position drives towards `targetPosition`. As in the mainstream engine, the target is where
// the connected body's anchor should sit in this body's joint frame.
class ConfigurableJoint : public Joint {
public:
    using Motion = ConfigurableJointMotion;

    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(const Vector3& axis);
    Motion xMotion() const { return xMotion_; }
    Motion yMotion() const { return yMotion_; }
    Motion zMotion() const { return zMotion_; }
    void setXMotion(Motion m);
    void setYMotion(Motion m);
    void setZMotion(Motion m);
    Motion angularXMotion() const { return angularXMotion_; }
    Motion angularYMotion() const { return angularYMotion_; }
    Motion angularZMotion() const { return angularZMotion_; }
    void setAngularXMotion(Motion m);
    void setAngularYMotion(Motion m);
    void setAngularZMotion(Motion m);
    // Limits and drives are returned by value, so changing the result does nothing until it is
    // passed back to the setter.
    SoftJointLimit linearLimit() const { return linearLimit_; }
    void setLinearLimit(const SoftJointLimit& limit);
    // Angular X has separate low and high ends; Y and Z use one value for both directions.
    SoftJointLimit lowAngularXLimit() const { return lowAngularXLimit_; }
    void setLowAngularXLimit(const SoftJointLimit& limit);
    SoftJointLimit highAngularXLimit() const { return highAngularXLimit_; }
    void setHighAngularXLimit(const SoftJointLimit& limit);
    SoftJointLimit angularYLimit() const { return angularYLimit_; }
    void setAngularYLimit(const SoftJointLimit& limit);
    SoftJointLimit angularZLimit() const { return angularZLimit_; }
    void setAngularZLimit(const SoftJointLimit& limit);

    Vector3 targetPosition() const { return targetPosition_; }
    // No rebuild is needed, so a script can move the target on every frame at little cost.
    void setTargetPosition(const Vector3& target) { targetPosition_ = target; }
    JointDrive xDrive() const { return xDrive_; }
    void setXDrive(const JointDrive& drive) { xDrive_ = drive; }
    JointDrive yDrive() const { return yDrive_; }
    void setYDrive(const JointDrive& drive) { yDrive_ = drive; }
    JointDrive zDrive() const { return zDrive_; }
    void setZDrive(const JointDrive& drive) { zDrive_ = drive; }

    static void reflect(Reflect<ConfigurableJoint>& r);

private:
    void createConstraint(JointProxy& proxy) override;
    void beforeStep(JointProxy& proxy, float step) override;
    Vector3 jointSecondaryAxis() const override;

    Vector3 secondaryAxis_{0.0f, 1.0f, 0.0f};
    // With all motions free by default, a new joint restrains nothing until some are locked,
    // limited or driven.
    Motion xMotion_ = Motion::Free;
    Motion yMotion_ = Motion::Free;
    Motion zMotion_ = Motion::Free;
    Motion angularXMotion_ = Motion::Free;
    Motion angularYMotion_ = Motion::Free;
    Motion angularZMotion_ = Motion::Free;
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    Vector3 targetPosition_{0.0f};
    JointDrive xDrive_;
    JointDrive yDrive_;
    JointDrive zDrive_;
};
