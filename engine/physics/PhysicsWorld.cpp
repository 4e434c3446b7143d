/*
 * Keeps Bullet in line with the scene and runs the physics step. Components register themselves,
 * and each gets a proxy holding its Bullet side, except wheels, which are kept as plain pointers.
 * Adding or removing only marks the world as changed; syncStructure does the work before the next
 * step or ray cast, first colliders, then bodies, then joints. After a step the poses go back to
 * the transforms, and then breaks and contacts are reported. Change counters let a sync skip what
 * has not moved.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"

#include <algorithm>
#include <set>

namespace {

// Far enough for any level; Bullet needs a finite ray.
constexpr float longestRay = 1e5f;

// Matches by the owner's address and destroys the proxy with it, so the caller must clear the
// owner's proxy_ pointer.
template <class Proxy, class Owner>
void eraseProxyOf(std::vector<std::unique_ptr<Proxy>>& proxies, const Owner& owner) {
    std::erase_if(proxies, [&](const auto& p) { return &p->owner() == &owner; });
}

}  // namespace

// The filter has to exist first, since the Bullet world and the wheel solver are both built on it.
PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<CollisionFilter>()),
      bullet_(std::make_unique<BulletWorld>(*filter_)),
      contacts_(std::make_unique<ContactTracker>()),
      wheelSolver_(std::make_unique<WheelSolver>(*bullet_, *filter_)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world must not reach into it.
    for (auto& j : joints_) j->owner().proxy_ = nullptr;
    for (auto& c : colliders_) c->owner().proxy_ = nullptr;
    for (auto& b : bodies_) b->owner().proxy_ = nullptr;
    // Joints go first because their constraints refer to the bodies and have to be taken out of
    // the Bullet world while it still exists.
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
}

const btDiscreteDynamicsWorld& PhysicsWorld::dynamics() const { return bullet_->dynamics(); }

bool PhysicsWorld::objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    return filter_->objectsMayTouch(a, b);
}

// Structure comes first so that forces act on current bodies. Bodies, wheels and joints then add
// their drives, and Bullet moves everything once.
void PhysicsWorld::fixedStep(float step) {
    syncStructure();
    for (auto& b : bodies_) b->beforeStep();
    driveWheels(step);
    for (auto& j : joints_)
        if (j->constraint()) j->owner().beforeStep(*j, step);
    bullet_->step(step);
    // The bodies' new poses come from the step itself: a world that was in step stays so once the
    // triggers they carry have followed them.
    const bool inStep = syncedChanges_ == SceneChanges::count();
    // Writing poses moves transforms and so raises the change counters, which is why inStep is
    // read before this.
    writeBack();
    // If something else changed during the step, the counters are left behind and the next sync
    // does the full work.
    if (inStep) {
        for (auto& c : colliders_)
            if (c->body() && c->object()) c->follow();
        syncedChanges_ = SceneChanges::count();
        syncedWatchedChanges_ = SceneChanges::watchedCount();
    }
    breakJoints();
    // Contacts come after the poses are written back, so the callbacks see where the objects ended
    // up.
    contacts_->update(bullet_->dispatcher());
}

// Lets a ray cast between steps see objects that were moved or added since the last one, without
// advancing the simulation.
void PhysicsWorld::syncForQuery() {
    if (changed_ || syncedChanges_ != SceneChanges::count()) syncStructure();
}

void PhysicsWorld::syncStructure() {
    // While nothing moved or changed shape since the last pass, every collider is where it was; so it is while
    // only transforms that carry no collider moved (a collider's transform chain is watched).
    const std::uint64_t changes = SceneChanges::count();
    // Both counters are read before any work, so a change made during the pass still counts as new
    // in the next one.
    const std::uint64_t watchedChanges = SceneChanges::watchedCount();
    const bool bodyRebuilds = bodyChanges_ != syncedBodyChanges_ &&
                              std::any_of(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->isDirty(); });
    const bool everyCollider = changed_ || bodyRebuilds;
    // Moving a transform that carries no collider raises only the first counter, and the colliders
    // are then left alone.
    if (everyCollider || (changes != syncedChanges_ && watchedChanges != syncedWatchedChanges_))
        syncColliders(everyCollider);
    changed_ = false;
    syncedChanges_ = changes;
    syncedWatchedChanges_ = watchedChanges;
    // Placing colliders above may have marked bodies too.
    if (bodyChanges_ != syncedBodyChanges_) syncBodies();
    // A joint keeps its constraint until its bodies come, go or are rebuilt, or its settings change.
    const bool jointWaits = std::any_of(joints_.begin(), joints_.end(), [](const auto& j) { return !j->constraint(); });
    // Joints come last, since a constraint can be made only once its bodies are in the world. One
    // that is still waiting is tried again at each sync.
    if (everyCollider || jointWaits) syncJoints();
}

void PhysicsWorld::syncBodies() {
    // Read before the loop, so that a mark made while the bodies are rebuilt is not lost but
    // brings another pass.
    const std::uint64_t seen = bodyChanges_;
    for (auto& b : bodies_) {
        if (b->isDirty()) {
            // The constraints point at the Bullet body that is about to be replaced, so they must
            // go first. syncJoints makes them again.
            detachJointsOf(*b);
            b->rebuild();
        } else {
            b->refreshProperties();
        }
    }
    syncedBodyChanges_ = seen;
}

void PhysicsWorld::syncColliders(bool everyCollider) {
    for (auto& c : colliders_) {
        if (!everyCollider && c->isUnchangedSince(syncedChanges_)) continue;
        // From here on, moving this transform or one of its parents raises the watched counter.
        c->owner().transform().watchChain();
        BodyProxy* body = bodyFor(c->owner());
        // A collider whose body or shape no longer fits is attached anew; otherwise it only takes
        // its current place.
        if (c->isStale(body))
            c->attach(body);
        else
            c->follow();
    }
}

void PhysicsWorld::syncJoints() {
    for (auto& j : joints_) {
        const Joint& joint = j->owner();
        const Rigidbody* own = joint.gameObject().getComponent<Rigidbody>();
        const Rigidbody* connected = joint.connectedBody();
        // A null own proxy leaves the joint without a constraint until its object has a registered
        // body.
        j->sync(own ? own->proxy_ : nullptr, connected ? connected->proxy_ : nullptr);
    }
}

void PhysicsWorld::detachJointsOf(const BodyProxy& body) {
    for (auto& j : joints_)
        if (j->references(body)) j->detach();
}

// Wheels are grouped by body so that the solver gets all wheels of a body in one call: two cars
// with four wheels each make two calls of four. A wheel without a body is only probed.
void PhysicsWorld::driveWheels(float step) {
    std::vector<std::pair<BodyProxy*, std::vector<WheelCollider*>>> groups;
    for (WheelCollider* wheel : wheels_) {
        BodyProxy* body = bodyFor(*wheel);
        if (!body) {
            wheelSolver_->probe(*wheel);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == body; });
        if (group == groups.end()) group = groups.insert(groups.end(), {body, {}});
        group->second.push_back(wheel);
    }
    for (auto& [body, wheels] : groups) wheelSolver_->solve(*body, wheels, step);
}

void PhysicsWorld::writeBack() {
    // Parents first: writing a parent moves its children's transforms. The order rarely changes.
    const auto shallower = [](const auto& a, const auto& b) { return a->depth() < b->depth(); };
    if (!std::is_sorted(bodies_.begin(), bodies_.end(), shallower))
        std::stable_sort(bodies_.begin(), bodies_.end(), shallower);
    // With depths 0, 2, 1 the bodies are written as 0, 1, 2, so a child sets its own pose after
    // its parent has moved it.
    for (auto& b : bodies_) b->afterStep();
}

// Works in two passes, because message handlers and destroy may add or remove joints, which must
// not happen while joints_ is being walked.
void PhysicsWorld::breakJoints() {
    std::vector<Ref<Joint>> broken;
    for (auto& j : joints_) {
        if (!j->hasBroken()) continue;
        j->breakOff();
        broken.emplace_back(&j->owner());
    }
    for (const Ref<Joint>& joint : broken) {
        // An earlier handler may have destroyed this joint already.
        if (!joint) continue;
        joint->gameObject().sendMessage("OnJointBreak", Value(joint->breakForce()));
        Object::destroy(joint.get());
    }
}

// The nearest body wins, searching from the collider's own object up through its parents: a
// collider on a child of a car belongs to the car unless the child has a body itself. Null means
// that no body carries it.
BodyProxy* PhysicsWorld::bodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& b : bodies_)
            if (&b->owner().gameObject() == &t->gameObject()) return b.get();
    return nullptr;
}

std::vector<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask, bool hitTriggers, bool all) {
    const float length = glm::length(direction);
    // Written as a negation so that a distance that is not a number is refused too.
    if (length < 1e-6f || !(maxDistance > 0.0f)) return {};
    syncForQuery();
    // An infinite distance becomes longestRay, and the hit distances below are measured against
    // this shortened length.
    const float reach = std::min(maxDistance, longestRay);
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction / length * reach);
    const auto mask = static_cast<uint32_t>(layerMask);
    auto contacts = bullet_->castRay(
        from, to,
        [&](const ColliderProxy& c) {
            const int layer = c.owner().gameObject().layer();
            return (mask >> layer & 1u) != 0 && (hitTriggers || !c.isTrigger());
        },
        all);
    // Fractions run from 0 to 1 along the ray: 0.25 of a reach of 50 is a distance of 12.5.
    std::sort(contacts.begin(), contacts.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    for (const RayContact& c : contacts) {
        Collider& collider = c.collider->owner();
        // Without a body, the hit reports the collider's own transform instead of the body's.
        Rigidbody* body = c.collider->body() ? &c.collider->body()->owner() : nullptr;
        hits.push_back({toEngine(c.point), toEngine(c.normal), c.fraction * reach, &collider, body,
                        body ? &body->transform() : &collider.transform()});
    }
    return hits;
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // The rule is stored first, since refiltering judges the existing pairs by it. A collider
    // without a proxy has nothing to refilter.
    filter_->ignore(a, b, ignore);
    if (a.proxy_) refilter(*a.proxy_);
    if (b.proxy_) refilter(*b.proxy_);
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const { return filter_->isIgnored(a, b); }

void PhysicsWorld::layerMatrixChanged() {
    // Colliders of one body can share a Bullet object, and the set makes sure that it is
    // refiltered once.
    std::set<btCollisionObject*> done;
    for (auto& c : colliders_) {
        btCollisionObject* object = c->pairedObject();
        if (object && done.insert(object).second) bullet_->refilter(*object);
    }
}

void PhysicsWorld::refilter(ColliderProxy& collider) {
    if (btCollisionObject* object = collider.pairedObject()) bullet_->refilter(*object);
}

void PhysicsWorld::addCollider(Collider& collider) {
    changed_ = true;
    // Wheels get no proxy; driveWheels handles them from their own list, so removal returns early
    // for them as well.
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        wheels_.push_back(wheel);
        return;
    }
    colliders_.push_back(std::make_unique<ColliderProxy>(collider, *bullet_, *filter_));
    collider.proxy_ = colliders_.back().get();
}

void PhysicsWorld::removeCollider(Collider& collider) {
    changed_ = true;
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        std::erase(wheels_, wheel);
        return;
    }
    eraseProxyOf(colliders_, collider);
    collider.proxy_ = nullptr;
    filter_->forget(collider);
    // Last: the exit callbacks may change the world.
    contacts_->drop(collider);
}

void PhysicsWorld::addBody(Rigidbody& body) {
    changed_ = true;
    bodies_.push_back(std::make_unique<BodyProxy>(body, *bullet_, bodyChanges_));
    body.proxy_ = bodies_.back().get();
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    changed_ = true;
    BodyProxy* proxy = body.proxy_;
    if (!proxy) return;
    // Joints and colliders let go of the body before its proxy is destroyed, or they would keep
    // pointers to it. The next sync finds the colliders a new place.
    detachJointsOf(*proxy);
    for (auto& c : colliders_)
        if (c->body() == proxy) c->detach();
    eraseProxyOf(bodies_, body);
    body.proxy_ = nullptr;
    body.velocity_ = Vector3(0.0f);
    body.angularVelocity_ = Vector3(0.0f);
}

void PhysicsWorld::addJoint(Joint& joint) {
    changed_ = true;
    // The constraint is not made here but at the next sync, when the bodies are known to be in the
    // world.
    joints_.push_back(std::make_unique<JointProxy>(joint, *bullet_));
    joint.proxy_ = joints_.back().get();
}

void PhysicsWorld::removeJoint(Joint& joint) {
    changed_ = true;
    // Destroying the proxy also takes its constraint out of Bullet.
    eraseProxyOf(joints_, joint);
    joint.proxy_ = nullptr;
}
