#pragma once
#include "engine/math/Vector.h"

#include <LinearMath/btTransform.h>

#include <cstdint>

#include <memory>
#include <vector>

class BulletWorld;
class ColliderProxy;
class Rigidbody;
class btCollisionObject;
class btCompoundShape;
class btEmptyShape;
class btRigidBody;

// The Bullet side of a rigid body: a btRigidBody whose compound holds the solid colliders, at the centre of
// mass. It outlives rebuilds, so velocities carry over when colliders come and go.
class BodyProxy {
public:
    static constexpr int objectTag = 2;

    // `changes` counts every mark, so that the world looks at its bodies only after one.
    BodyProxy(Rigidbody& owner, BulletWorld& bullet, std::uint64_t& changes);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    static BodyProxy* ofObject(const btCollisionObject* object);

    Rigidbody& owner() const { return owner_; }
    btRigidBody& body() const { return *body_; }
    const std::vector<ColliderProxy*>& children() const { return children_; }
    bool isInWorld() const { return inWorld_; }
    bool isDirty() const { return dirty_; }
    void markDirty() {
        dirty_ = true;
        ++changes_;
    }
    // Mass, drag, gravity or constraints changed; applied in place before the next step.
    void markPropertiesDirty() {
        propertiesDirty_ = true;
        ++changes_;
    }
    void refreshProperties();
    // Changes whenever the body is rebuilt; joint frames depend on it.
    int generation() const { return generation_; }
    // Depth of the object in its hierarchy: parents are written back before their children.
    int depth() const;

    void addChild(ColliderProxy& child);
    void removeChild(ColliderProxy& child);
    // A child collider moved on the body (a script animated it).
    void childMoved(const ColliderProxy& child);

    // Compound, centre of mass, mass properties and flags; puts the body back in the world.
    void rebuild();
    void leaveWorld();

    // Teleports, kinematic moves and the forces scripts added.
    void beforeStep();
    // Writes the simulated pose back to the transform.
    void afterStep();

    Vector3 centerOfMass() const { return toVector(com_); }
    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& velocity);
    Vector3 preStepVelocity() const { return toVector(preStepVelocity_); }
    bool isSleeping() const;

private:
    // The object's pose as Bullet has it, and the centre-of-mass frame for an object pose.
    btTransform objectPose() const;
    btTransform comFrame(const btTransform& objectPose) const;
    static Vector3 toVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    void chooseCenterOfMass();
    void fillCompound();
    void applyMassProperties();
    void makeKinematic();
    void makeDynamic();
    btVector3 inertia() const;
    static btVector3 childInertia(const ColliderProxy& child, float mass);
    btVector3 freeRotationAxes(const btVector3& worldVector) const;
    void pullPose();
    void teleport(const btTransform& objectPose);
    void applyInputs();
    void clampSpin();
    void remember();

    Rigidbody& owner_;
    BulletWorld& bullet_;
    std::uint64_t& changes_;
    std::unique_ptr<btEmptyShape> empty_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<ColliderProxy*> children_;
    btVector3 com_{0, 0, 0};
    btVector3 preStepVelocity_{0, 0, 0};
    Vector3 writtenPosition_{0.0f};
    Quaternion writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool movedByScript_ = false;
    bool dirty_ = true;
    bool propertiesDirty_ = false;
    bool inWorld_ = false;
    int generation_ = 0;
};
