// One frame of a scene1 ride as the game plays it (`--flow panel --scene scene1 --mode 1 --level 10 --autoplay`,
// engine and game, averaged over every frame of the run) against bare Bullet doing that ride's physics: a world
// holding copies of the bodies, joints and track shapes the level put into the game's world, stepped as the
// engine steps (one 0.02 s step per fixed step), each body set before its step to the state it had in the
// game's step, each carried collider moved where the game moved it, each collider entering and leaving the
// copy at the steps it entered and left the game's world (the coins the ride collects). Goal: within 1.2 times the bare
// world.
#include "bench/BareBulletWorld.h"
#include "bench/TimedRide.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <unordered_map>
#include <unordered_set>

namespace {

struct BodyState {
    const btRigidBody* body;
    btTransform pose;
    btVector3 velocity;
    btVector3 spin;
    int activation;
};

// A collider of no body that a script or its parent moved: triggers carried by the bike.
struct ColliderMove {
    int collider;
    btTransform pose;
};

struct Step {
    std::vector<BodyState> bodies;
    std::vector<ColliderMove> moves;
    // Colliders without a body that came into the world or left it since the last step (a collected coin).
    std::vector<int> arrivals;
    std::vector<int> departures;
};

// Before every fixed step, as the game's scripts leave it: the state of each body in the game's world, the
// colliders that moved since the last step, and those that came or went, each kept with a shape of its own.
class StepRecorder : public MonoBehaviour {
public:
    std::vector<Step> steps;
    std::vector<KeptCollider> colliders;
    // A collider whose shape the copy shares left the world: the copy cannot replay this ride.
    bool lostSharedShape = false;

    void FixedUpdate() override {
        const PhysicsWorld& physics = Runtime::current().module<PhysicsWorld>();
        const btCollisionObjectArray& objects = physics.dynamics().getCollisionObjectArray();
        Step& step = steps.emplace_back();
        std::unordered_set<int> present;
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* object = objects[i];
            if (const btRigidBody* body = btRigidBody::upcast(object)) {
                if (!body->isStaticObject())
                    step.bodies.push_back({body, body->getWorldTransform(), body->getLinearVelocity(),
                                           body->getAngularVelocity(), body->getActivationState()});
                continue;
            }
            present.insert(recordCollider(*object, step));
        }
        for (auto it = alive_.begin(); it != alive_.end();) {
            if (present.count(it->second)) {
                ++it;
                continue;
            }
            lostSharedShape = lostSharedShape || !colliders[it->second].shape;
            step.departures.push_back(it->second);
            it = alive_.erase(it);
        }
        for (int arrival : step.arrivals) decidePairs(physics, objects, colliders[arrival]);
    }

private:
    // The collider's index; a new one is kept, a known one that moved is noted.
    int recordCollider(const btCollisionObject& object, Step& step) {
        const auto known = alive_.find(&object);
        if (known != alive_.end() && colliders[known->second].originalShape == object.getCollisionShape()) {
            btTransform& last = lastPoses_[known->second];
            if (last != object.getWorldTransform()) {
                last = object.getWorldTransform();
                step.moves.push_back({known->second, last});
            }
            return known->second;
        }
        if (known != alive_.end()) {
            // Another collider where a departed one was.
            step.departures.push_back(known->second);
            alive_.erase(known);
        }
        const int index = static_cast<int>(colliders.size());
        colliders.push_back(BareBulletWorld::keep(object));
        lastPoses_.push_back(object.getWorldTransform());
        alive_.emplace(&object, index);
        step.arrivals.push_back(index);
        return index;
    }

    void decidePairs(const PhysicsWorld& physics, const btCollisionObjectArray& objects, KeptCollider& collider) {
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* other = objects[i];
            if (other == collider.original || (other->isStaticObject() && collider.original->isStaticObject()))
                continue;
            if (physics.objectsMayTouch(*collider.original, *other)) continue;
            if (btRigidBody::upcast(other))
                collider.refusedBodies.push_back(other);
            else
                collider.refusedColliders.push_back(alive_.at(other));
        }
    }

    std::unordered_map<const btCollisionObject*, int> alive_;
    std::vector<btTransform> lastPoses_;
};

RunOptions rideRun() {
    RunOptions options = sceneOneRun(1, 10);
    options.autoplay = true;
    return options;
}

void BM_Scene1RideFrame(benchmark::State& state) {
    const Ride total = playEveryIteration(state, [&] { return playRideOrStill(state, rideRun(), true, 0); });
    state.counters["per"] = total.frames / static_cast<double>(state.iterations());
    state.counters["goal_ratio"] = 1.2;
}
BENCHMARK(BM_Scene1RideFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void replay(BareBulletWorld& bare, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        for (int collider : step.arrivals) bare.enter(collider);
        for (int collider : step.departures) bare.leave(collider);
        for (const BodyState& s : step.bodies) {
            btRigidBody* copy = bare.copyOf(s.body);
            if (!copy) continue;
            copy->setWorldTransform(s.pose);
            copy->setLinearVelocity(s.velocity);
            copy->setAngularVelocity(s.spin);
            copy->forceActivationState(s.activation);
        }
        for (const ColliderMove& move : step.moves) bare.move(move.collider, move.pose);
        bare.step(Time::fixedDeltaTime());
    }
}

// The recording run stays alive while its copy steps: the copy shares its shapes.
void BM_Scene1RideFrame_Reference(benchmark::State& state) {
    const RunOptions options = rideRun();
    std::filesystem::remove_all(options.dataDir);
    GameRunner runner(options);
    if (runner.start() != 0) return state.SkipWithError("the game did not start");
    GameObject* recording = GameObject::create("StepRecorder");
    Object::dontDestroyOnLoad(recording);
    auto* recorder = recording->addComponent<StepRecorder>();
    runner.play();
    if (recorder->lostSharedShape) return state.SkipWithError("a collider whose shape the copy shares left");
    const PhysicsWorld& physics = Runtime::current().module<PhysicsWorld>();
    BareBulletWorld bare(
        physics.dynamics(), std::move(recorder->colliders),
        [&](const btCollisionObject& a, const btCollisionObject& b) { return physics.objectsMayTouch(a, b); });
    if (!bare.unknownJoints().empty()) return state.SkipWithError("joints of a kind the copy does not know");
    for (auto _ : state) {
        replay(bare, recorder->steps);
        bare.leaveAll();
    }
    state.counters["per"] = runner.framesRun();
    state.counters["steps"] = static_cast<double>(recorder->steps.size());
    state.counters["bodies"] = bare.bodies();
    state.counters["joints"] = bare.joints();
    state.counters["colliders"] = bare.colliders();
}
BENCHMARK(BM_Scene1RideFrame_Reference)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
