#include "engine/physics/BulletWorld.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionFilter& filter) : filter_(filter) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return filter_.objectsMayTouch(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                       *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const CollisionFilter& filter_;
};

// Children of a body's compound may sit on different layers, so each child pair is asked too.
bool childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderProxy* x = ColliderProxy::ofShape(a);
    const ColliderProxy* y = ColliderProxy::ofShape(b);
    return !x || !y || x->filter().collidersMayTouch(x->owner(), y->owner());
}

// Friction and bounciness combine by average, as in the mainstream engine.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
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
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderProxy* collider = ColliderProxy::ofObject(object, -1)) return accept_(*collider);
        if (const BodyProxy* body = BodyProxy::ofObject(object))
            return std::any_of(body->children().begin(), body->children().end(),
                               [&](const ColliderProxy* child) { return accept_(*child); });
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* collider = ColliderProxy::ofObject(r.m_collisionObject, child);
        if (!collider || !accept_(*collider)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RayContact contact{collider, btVector3(), normal.normalized(), r.m_hitFraction};
        if (all_) {
            contacts.push_back(contact);
            return m_closestHitFraction;
        }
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

}  // namespace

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
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

void BulletWorld::step(float step) { world_->stepSimulation(step, 0, step); }

void BulletWorld::refilter(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&object);
}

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
    world_->rayTest(from, to, query);
    for (RayContact& c : query.contacts) c.point = from.lerp(to, c.fraction);
    return std::move(query.contacts);
}
