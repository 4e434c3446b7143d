#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

class GameObject;
class MonoBehaviour;
class Rigidbody;
class btDispatcher;

// Turns the contact manifolds after each step into enter, stay and exit callbacks, once per collider pair.
class ContactTracker {
public:
    // Reads what touches now and delivers the changes since the last step.
    void update(btDispatcher& dispatcher);
    // The collider left the world: its touching pairs exit now.
    void drop(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    // A touching pair, seen from `first` (the collider with the lower instance id).
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        // The rigid bodies the colliders are attached to, when they have one.
        Ref<Rigidbody> firstBody;
        Ref<Rigidbody> secondBody;
        bool trigger = false;
        Vector3 relativeVelocity{0.0f};
        Vector3 impulse{0.0f};
        std::vector<ContactPoint> contacts;
    };
    struct Event {
        Phase phase;
        Pair pair;
    };
    using Key = std::pair<int, int>;

    std::map<Key, Pair> collect(btDispatcher& dispatcher) const;
    void deliverQueued();
    void deliver(const Event& event);
    void deliverTo(Collider& self, Rigidbody* selfBody, Collider& other, Phase phase, const Collision* collision);
    void deliverOn(GameObject& object, Collider& other, Phase phase, const Collision* collision);

    std::map<Key, Pair> touching_;
    // The behaviours of the object being told, kept apart from its list while they run.
    std::vector<MonoBehaviour*> receivers_;
    std::deque<Event> queue_;
    bool delivering_ = false;
};
