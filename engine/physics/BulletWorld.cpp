/*
 * Owns the Bullet world and routes its collision decisions through the engine's filter: whole
 * objects are filtered in the broadphase, then the children of compounds pair by pair. A ray takes
 * its own path: castRay() lets the broadphase find candidate objects, SlabRay tests each one, and
 * RayQuery decides which hits count and collects them. The compound and material hooks are Bullet
 * globals, shared by the whole process rather than held by one world.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionFilter& filter) : filter_(filter) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return filter_.objectsMayTouch(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                       *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    // Held by reference, so the filter must outlive the world that uses it.
    const CollisionFilter& filter_;
};

// Children of a body's compound may sit on different layers, so each child pair is asked too.
bool childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // The layer rule needs a collider on both sides; if either lookup gives null, the pair is let
    // through.
    const ColliderProxy* x = ColliderProxy::ofShape(a);
    const ColliderProxy* y = ColliderProxy::ofShape(b);
    return !x || !y || x->filter().collidersMayTouch(x->owner(), y->owner());
}

// Friction and bounciness combine by average, as in the mainstream engine.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet would multiply by default: 0.6 against 0.2 gives 0.4 here instead of 0.12.
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

class RayQuery : public btCollisionWorld::RayResultCallback {
public:
    RayQuery(const BulletWorld::Accept& accept, bool all) : accept_(accept), all_(all) {
        // The default convex ray test is approximate by centimetres; the wheels need better.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // The narrow phase is spent only on objects with a collider the query accepts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // A standalone collider is asked directly, a body through its children. One accepted child
        // is enough to test the whole compound, so addSingleResult() must ask again about the
        // child that was actually hit.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderProxy* collider = ColliderProxy::ofObject(object, -1)) return accept_(*collider);
        if (const BodyProxy* body = BodyProxy::ofObject(object))
            return std::any_of(body->children().begin(), body->children().end(),
                               [&](const ColliderProxy* child) { return accept_(*child); });
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound's child, Bullet passes the child index in m_triangleIndex; a hit without
        // shape info is looked up with -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* collider = ColliderProxy::ofObject(r.m_collisionObject, child);
        // Returning the unchanged fraction makes a rejected hit invisible: it neither ends the ray
        // nor hides what lies behind it.
        if (!collider || !accept_(*collider)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RayContact contact{collider, btVector3(), normal.normalized(), r.m_hitFraction};
        // m_closestHitFraction stays at 1 in this mode, so a near hit does not cull the farther
        // ones.
        if (all_) {
            contacts.push_back(contact);
            return m_closestHitFraction;
        }
        // Bullet skips anything beyond this fraction from now on, so each later hit is nearer and
        // replaces the single contact.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        contacts.assign(1, contact);
        return r.m_hitFraction;
    }

    std::vector<RayContact> contacts;

private:
    const BulletWorld::Accept& accept_;
    bool all_;
};

// Where a segment from `a` to `b` (in the box's own space) enters a box of half extents `half`: false when
// it starts inside or misses. The entry face's outward normal goes to `normal`.
bool segmentEntersBox(const btVector3& a, const btVector3& b, const btVector3& half, btScalar& fraction,
                      btVector3& normal) {
    // Narrows the stretch of the segment that lies within all three pairs of faces. On x, going
    // from -3 to 1 with half extent 1 gives near 0.5 and far 1, so the box is entered halfway
    // along, through the face with normal -x.
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    int enterAxis = -1;
    const btVector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would fail, and the segment is either between
        // them all the way or misses.
        if (d[axis] == 0.0f) {
            if (a[axis] < -half[axis] || a[axis] > half[axis]) return false;
            continue;
        }
        btScalar near = (-half[axis] - a[axis]) / d[axis];
        btScalar far = (half[axis] - a[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // No face was crossed after the start, so there is no entry normal to report.
    if (enterAxis < 0) return false;
    fraction = enter;
    normal.setZero();
    normal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// The world's ray test, with a box met by the slab test: exact, and far cheaper than the convex cast each
// wheel's ray would take every step. Other shapes, and rays starting inside a box, take Bullet's own test.
class SlabRay : public btBroadphaseRayCallback {
public:
    SlabRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) : result_(result) {
        from_.setIdentity();
        from_.setOrigin(from);
        to_.setIdentity();
        to_.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase reads the inverse direction, the signs and m_lambda_max for its own
            // box tests, so all three must be set before rayTest().
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start.
        if (result_.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        // Only an object whose own shape is a box takes the short path; a box inside a compound
        // goes through Bullet's test, which also reports its child index.
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE || !hitBox(*object, static_cast<const btBoxShape&>(*shape)))
            btCollisionWorld::rayTestSingle(from_, to_, object, shape, object->getWorldTransform(), result_);
        return true;
    }

private:
    // False when Bullet's own test must decide (the ray starts inside).
    bool hitBox(const btCollisionObject& object, const btBoxShape& box) {
        // Moving both ends into the box's frame turns it into an axis-aligned one. The transform
        // has no scale, so the fraction found there holds in world space too.
        const btTransform toBox = object.getWorldTransform().inverse();
        const btVector3 a = toBox * from_.getOrigin();
        const btVector3 half = box.getHalfExtentsWithMargin();
        if (std::abs(a.x()) <= half.x() && std::abs(a.y()) <= half.y() && std::abs(a.z()) <= half.z()) return false;
        btScalar fraction = 1.0f;
        btVector3 normal;
        if (segmentEntersBox(a, toBox * to_.getOrigin(), half, fraction, normal) &&
            fraction < result_.m_closestHitFraction) {
            // The normal is still in the box's frame, hence the false below: RayQuery rotates it
            // into the world.
            btCollisionWorld::LocalRayResult hit(&object, nullptr, normal, fraction);
            result_.addSingleResult(hit, false);
        }
        return true;
    }

    btCollisionWorld::RayResultCallback& result_;
    btTransform from_;
    btTransform to_;
};

}  // namespace

// world_ keeps raw pointers to the four objects built before it, so they are declared first and
// destroyed after it.
BulletWorld::BulletWorld(const CollisionFilter& filter)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      pairFilter_(std::make_unique<PairFilter>(filter)) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    gCompoundChildShapePairCallback = childShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = childShapesMayTouch;
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    // Static colliders sleep; the world updates their boxes itself when a script moves them.
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
    // With null, Bullet lets every child pair through.
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

// Zero substeps makes Bullet advance by the given time at once, without saving up a remainder or
// interpolating poses.
void BulletWorld::step(float step) { world_->stepSimulation(step, 0, step); }

void BulletWorld::refilter(btCollisionObject& object) {
    // An object without a handle is not in the broadphase and has no pairs to drop. Otherwise its
    // proxy is recreated, and the pairs found anew pass through PairFilter.
    if (object.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&object);
}

// Relies on the contact manifolds of existing pairs, so call it before the object is removed or
// refiltered. Bullet may list the object on either side of a manifold, hence both checks.
// activate() leaves static and kinematic objects alone.
void BulletWorld::wakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() == &object) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == &object) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
}

std::vector<RayContact> BulletWorld::castRay(const btVector3& from, const btVector3& to, const Accept& accept,
                                             bool all) {
    RayQuery query(accept, all);
    SlabRay ray(from, to, query);
    broadphase_->rayTest(from, to, ray);
    // The query knows only fractions, so points are filled in here: 0.25 of the way from the
    // origin to (0, -10, 0) is (0, -2.5, 0).
    for (RayContact& c : query.contacts) c.point = from.lerp(to, c.fraction);
    // A member of a local is not moved implicitly on return; without std::move the vector would be
    // copied.
    return std::move(query.contacts);
}
