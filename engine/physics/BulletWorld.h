#pragma once
#include "engine/math/Vector.h"

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <vector>

class ColliderProxy;
class CollisionFilter;

// A ray's meeting with one collider.
struct RayContact {
    ColliderProxy* collider = nullptr;
    btVector3 point;
    btVector3 normal;
    float fraction = 1.0f;
};

// The Bullet dynamics world and its collision plumbing, with our filter deciding every pair.
class BulletWorld {
public:
    explicit BulletWorld(const CollisionFilter& filter);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // Exactly one step of `step` seconds.
    void step(float step);
    // Drops the object's pairs so that the filter decides them again.
    void refilter(btCollisionObject& object);
    // Wakes the bodies touching the object: it moved or is about to go, and sleepers would not notice.
    void wakeTouching(const btCollisionObject& object);

    using Accept = std::function<bool(const ColliderProxy&)>;
    // The nearest accepted hit between the points, or every one when `all` is set (unordered).
    std::vector<RayContact> castRay(const btVector3& from, const btVector3& to, const Accept& accept, bool all);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
};
