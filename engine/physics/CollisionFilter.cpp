/*
 * Decides which pairs may collide or overlap. objectsMayTouch() works on Bullet objects and
 * applies the body rules first, then hands over to collidersMayTouch() for the layer matrix and
 * the ignored pairs when both sides are single colliders. The ignored pairs are stored by instance
 * id, so forget() has to run when a collider leaves or its entries would stay behind.
 */
#include "engine/physics/CollisionFilter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

namespace {

// The smaller id goes first, so (7, 3) and (3, 7) give the same key and argument order does not
// matter.
std::pair<int, int> key(const Collider& a, const Collider& b) {
    const int x = a.instanceId();
    const int y = b.instanceId();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// One side of a broadphase pair: a collider's own object, or a body's compound. Bullet asks once per overlap
// and step, so the tag is read here at once rather than through the proxies' lookups.
struct Side {
    explicit Side(const btCollisionObject& object) {
        const int tag = object.getUserIndex();
        if (tag == ColliderProxy::objectTag) {
            collider = static_cast<const ColliderProxy*>(object.getUserPointer());
            body = collider->body();
            trigger = collider->isTrigger();
        } else if (tag == BodyProxy::objectTag) {
            body = static_cast<const BodyProxy*>(object.getUserPointer());
        }
    }
    bool moves() const { return body && !trigger && !body->owner().isKinematic(); }
    bool detects() const { return !body || body->owner().detectCollisions(); }
    // A body whose compound has no children has nothing to touch with.
    bool solid() const { return collider || (body && !body->children().empty()); }

    const ColliderProxy* collider = nullptr;
    const BodyProxy* body = nullptr;
    bool trigger = false;
};

}  // namespace

bool CollisionFilter::objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    const Side x(a);
    const Side y(b);
    if (!x.solid() || !y.solid() || !x.detects() || !y.detects()) return false;
    if (x.body && x.body == y.body) return false;
    // Two static or kinematic solids are not reported, but a trigger is as soon as either side has
    // a body, even a kinematic one.
    const bool reported = x.moves() || y.moves() || ((x.trigger || y.trigger) && (x.body || y.body));
    if (!reported) return false;
    // A compound may hold colliders on different layers, so a pair with one passes here without a
    // layer or ignore check.
    return !x.collider || !y.collider || collidersMayTouch(x.collider->owner(), y.collider->owner());
}

bool CollisionFilter::collidersMayTouch(const Collider& a, const Collider& b) const {
    return !Physics::getIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) && !isIgnored(a, b);
}

void CollisionFilter::ignore(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        ignored_.insert(key(a, b));
    else
        ignored_.erase(key(a, b));
}

bool CollisionFilter::isIgnored(const Collider& a, const Collider& b) const {
    return !ignored_.empty() && ignored_.count(key(a, b)) > 0;
}

void CollisionFilter::forget(const Collider& collider) {
    const int id = collider.instanceId();
    std::erase_if(ignored_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}
