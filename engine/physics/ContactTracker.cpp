/*
 * Turns Bullet's contact points into enter, stay and exit callbacks. update() collects the pairs
 * touching now, compares them with those of the previous call and queues one event or more per
 * pair; drop() queues exits for a collider that leaves in between. Both end in deliverQueued(),
 * which hands out events strictly in order, to both sides of a pair. The state shared between
 * calls is the `touching_` map and the queue.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Within the mainstream engine's default contact offset counts as touching; triggers need overlap.
constexpr float touchDistance = 0.01f;

// A collider without a body counts as standing still.
Vector3 preStepVelocity(const ColliderProxy& c) { return c.body() ? c.body()->preStepVelocity() : Vector3(0.0f); }

Rigidbody* bodyOf(const ColliderProxy& c) { return c.body() ? &c.body()->owner() : nullptr; }

std::vector<ContactPoint> flipped(const std::vector<ContactPoint>& contacts) {
    // Works on a copy, because the first side's contacts must keep their direction.
    std::vector<ContactPoint> out = contacts;
    for (ContactPoint& p : out) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
    return out;
}

}  // namespace

void ContactTracker::update(btDispatcher& dispatcher) {
    std::map<Key, Pair> now = collect(dispatcher);
    for (auto& [key, pair] : now) {
        const auto before = touching_.find(key);
        // When the trigger flag changed while touching, the old kind of contact ends first and
        // then an Enter of the new kind follows, so callbacks stay paired.
        if (before != touching_.end() && before->second.trigger != pair.trigger)
            queue_.push_back({Phase::Exit, before->second});
        const bool stays = before != touching_.end() && before->second.trigger == pair.trigger;
        queue_.push_back({stays ? Phase::Stay : Phase::Enter, pair});
    }
    // Pairs removed by drop() are no longer in `touching_`, so they do not get a second Exit here.
    for (auto& [key, pair] : touching_)
        if (!now.count(key)) queue_.push_back({Phase::Exit, pair});
    // The new state must be in place before any callback runs, since a callback can lead to
    // drop(), which edits this map.
    touching_ = std::move(now);
    deliverQueued();
}

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::collect(btDispatcher& dispatcher) const {
    std::map<Key, Pair> now;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            ColliderProxy* a = ColliderProxy::ofObject(manifold->getBody0(), point.m_index0);
            ColliderProxy* b = ColliderProxy::ofObject(manifold->getBody1(), point.m_index1);
            // Leaves out contacts with objects that belong to no collider.
            if (!a || !b || a == b) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // At a distance of 0.005 two solid colliders touch, while a trigger does not yet.
            if (point.getDistance() > (trigger ? 0.0f : touchDistance)) continue;
            // Ordering by id gives a pair the same key whichever way round Bullet lists the two
            // bodies; otherwise a swap would look like an Exit and an Enter.
            const bool aFirst = a->owner().instanceId() < b->owner().instanceId();
            ColliderProxy& first = aFirst ? *a : *b;
            ColliderProxy& second = aFirst ? *b : *a;
            auto [it, fresh] = now.try_emplace(Key{first.owner().instanceId(), second.owner().instanceId()});
            Pair& pair = it->second;
            // A pair can have many points, even across manifolds, so these shared values are
            // filled in once, by the first point that counts.
            if (fresh) {
                pair.first = &first.owner();
                pair.second = &second.owner();
                pair.firstBody = bodyOf(first);
                pair.secondBody = bodyOf(second);
                pair.trigger = trigger;
                pair.relativeVelocity = preStepVelocity(second) - preStepVelocity(first);
            }
            // Trigger callbacks receive only the other collider, so no contact data is gathered
            // for them.
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0.
            const Vector3 normal = toEngine(point.m_normalWorldOnB) * (aFirst ? 1.0f : -1.0f);
            // The normal points towards the first collider, so the sum is the impulse that the
            // first one received.
            pair.impulse += normal * point.getAppliedImpulse();
            pair.contacts.push_back(
                {toEngine(point.getPositionWorldOnB()), normal, point.getDistance(), &first.owner(), &second.owner()});
        }
    }
    return now;
}

// Ends each contact of the collider at once. If a delivery is already running, the exits only join
// the queue and the outer loop sends them.
void ContactTracker::drop(const Collider& collider) {
    const int id = collider.instanceId();
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.first == id || it->first.second == id) {
            queue_.push_back({Phase::Exit, std::move(it->second)});
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    deliverQueued();
}

void ContactTracker::deliverQueued() {
    // Callbacks may disable colliders, which queues more exits; those follow in order.
    if (delivering_) return;
    delivering_ = true;
    while (!queue_.empty()) {
        // The event is taken out before delivery, because callbacks may add to the queue.
        const Event event = std::move(queue_.front());
        queue_.pop_front();
        deliver(event);
    }
    delivering_ = false;
}

void ContactTracker::deliver(const Event& event) {
    Collider* first = event.pair.first.get();
    Collider* second = event.pair.second.get();
    // Either collider may be gone by the time its event comes up, and then nobody is told.
    if (!first || !second) return;
    const Pair& p = event.pair;
    const std::vector<ContactPoint> none;
    // An Exit carries no contact points, though velocity and impulse are still those of the last
    // recorded contact.
    const std::vector<ContactPoint>& contacts = event.phase == Phase::Exit ? none : p.contacts;
    Rigidbody* firstBody = p.firstBody.get();
    Rigidbody* secondBody = p.secondBody.get();
    if (p.trigger) {
        deliverTo(*first, firstBody, *second, event.phase, nullptr);
        deliverTo(*second, secondBody, *first, event.phase, nullptr);
        return;
    }
    const Collision onFirst(*second, secondBody, p.relativeVelocity, p.impulse, contacts);
    deliverTo(*first, firstBody, *second, event.phase, &onFirst);
    // The second side sees the mirror image: velocity, impulse and normals change sign.
    const Collision onSecond(*first, firstBody, -p.relativeVelocity, -p.impulse, flipped(contacts));
    deliverTo(*second, secondBody, *first, event.phase, &onSecond);
}

// The collider's object and, for a child collider, its rigid body's object.
void ContactTracker::deliverTo(Collider& self, Rigidbody* selfBody, Collider& other, Phase phase,
                               const Collision* collision) {
    GameObject& own = self.gameObject();
    deliverOn(own, other, phase, collision);
    // The comparison keeps a body on the collider's own object from hearing the same event twice.
    if (selfBody && &selfBody->gameObject() != &own) deliverOn(selfBody->gameObject(), other, phase, collision);
}

void ContactTracker::deliverOn(GameObject& object, Collider& other, Phase phase, const Collision* collision) {
    receivers_.clear();
    // The receivers are gathered first, because a callback may add or remove components and upset
    // a loop over the live list.
    for (const auto& component : object.components())
        if (auto* b = componentAs<MonoBehaviour>(component.get())) receivers_.push_back(b);
    for (MonoBehaviour* b : receivers_) {
        // An earlier callback in this loop may have destroyed this receiver.
        if (!b->isAlive()) continue;
        // A null collision marks a trigger event.
        if (!collision) {
            if (phase == Phase::Enter) b->OnTriggerEnter(&other);
            if (phase == Phase::Stay) b->OnTriggerStay(&other);
            if (phase == Phase::Exit) b->OnTriggerExit(&other);
        } else {
            if (phase == Phase::Enter) b->OnCollisionEnter(*collision);
            if (phase == Phase::Stay) b->OnCollisionStay(*collision);
            if (phase == Phase::Exit) b->OnCollisionExit(*collision);
        }
    }
}
