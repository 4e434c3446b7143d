#pragma once
#include "engine/core/EngineModule.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

class BodyProxy;
class BulletWorld;
class Collider;
class ColliderProxy;
class CollisionFilter;
class ContactTracker;
class Joint;
class JointProxy;
class Rigidbody;
class WheelCollider;
class WheelSolver;
class btCollisionObject;
class btDiscreteDynamicsWorld;

// The physics backend: one 0.02 s step per fixed step, then the trigger and collision callbacks.
// Before the step, colliders and bodies moved by scripts are pushed into the simulation; after it,
// dynamic bodies are written back to their transforms.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void fixedStep(float step) override;

    // Nearest first; a single hit unless `all`.
    std::vector<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                    bool hitTriggers, bool all);
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;
    // The layer matrix changed: every pair is decided again.
    void layerMatrixChanged();

    // The Bullet world as the last step left it, and whether the filter lets two of its objects touch: for
    // benchmarks that measure the engine against bare Bullet.
    const btDiscreteDynamicsWorld& dynamics() const;
    bool objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;

private:
    // The physics components report their lifecycle here.
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);

    void syncStructure();
    // Rebuilds the bodies marked dirty and applies changed properties.
    void syncBodies();
    // Every collider after a structural change; otherwise those changed since the last pass.
    void syncColliders(bool everyCollider);
    // Queries see the scene as it is: synced again after anything moved, changed shape, came or went.
    void syncForQuery();
    void syncJoints();
    void detachJointsOf(const BodyProxy& body);
    void driveWheels(float step);
    void writeBack();
    void breakJoints();
    BodyProxy* bodyFor(const Collider& collider) const;
    void refilter(ColliderProxy& collider);

    std::unique_ptr<CollisionFilter> filter_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<WheelSolver> wheelSolver_;
    // Destroyed in reverse: joints, then colliders, then the bodies they hang on.
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<JointProxy>> joints_;
    std::vector<WheelCollider*> wheels_;
    bool changed_ = true;
    std::uint64_t syncedChanges_ = 0;
    std::uint64_t syncedWatchedChanges_ = 0;
    // Marks on bodies, and their count at the last pass over them.
    std::uint64_t bodyChanges_ = 0;
    std::uint64_t syncedBodyChanges_ = 0;
};
