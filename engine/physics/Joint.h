#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <limits>

class JointProxy;
class Rigidbody;
template <class T>
class Reflect;

// Ties this object's rigid body to `connectedBody`, or to the world when there is none.
// Anchors and axes are in the local space of their object; the connected anchor is found from the
// anchor's world position when the joint is first made, unless automatic configuration is off.
class Joint : public Component {
public:
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void setAnchor(const Vector3& anchor);
    Vector3 axis() const { return axis_; }
    void setAxis(const Vector3& axis);
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool automatic);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);

    static void reflect(Reflect<Joint>& r);

protected:
    Joint() = default;
    void engineEnable() override;
    void engineDisable() override;
    // The constraint is made again at the next step.
    void rebuild();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    Vector3 connectedAnchor_{0.0f};
    bool autoConfigureConnectedAnchor_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    JointProxy* proxy_ = nullptr;

private:
    friend class PhysicsWorld;
    friend class JointProxy;
    // Makes the Bullet constraint for the proxy's bodies and frames.
    virtual void createConstraint(JointProxy& proxy) = 0;
    // Drives and springs, before each step.
    virtual void beforeStep(JointProxy& proxy, float step) = 0;
    // The joint frame's Y axis, in local space; any perpendicular of `axis` unless the type has one.
    virtual Vector3 jointSecondaryAxis() const;
};
