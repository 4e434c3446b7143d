// One frame of a scene1 ride as the game plays it (`--flow panel --scene scene1 --mode 1 --level 10 --autoplay`,
// engine and game, averaged over every frame of the run) against bare Bullet doing that ride's physics: a world
// holding copies of the bodies, joints and track shapes the level put into the game's world, stepped as the
// engine steps (one 0.02 s step per fixed step), each body set before its step to the state it had in the
// game's step, each carried collider moved where the game moved it. Goal: within 1.2 times the bare world.
#include "bench/BareBulletWorld.h"
#include "bench/TimedRide.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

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
    const btCollisionObject* collider;
    btTransform pose;
};

struct Step {
    std::vector<BodyState> bodies;
    std::vector<ColliderMove> moves;
};

// Before every fixed step, as the game's scripts leave it: the state of each body in the game's world, and the
// colliders that moved since the last step.
class StepRecorder : public MonoBehaviour {
public:
    std::vector<Step> steps;

    void FixedUpdate() override {
        const btCollisionObjectArray& objects =
            Runtime::current().module<PhysicsWorld>().dynamics().getCollisionObjectArray();
        Step& step = steps.emplace_back();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* object = objects[i];
            if (const btRigidBody* body = btRigidBody::upcast(object); body && !body->isStaticObject()) {
                step.bodies.push_back({body, body->getWorldTransform(), body->getLinearVelocity(),
                                       body->getAngularVelocity(), body->getActivationState()});
                continue;
            }
            const auto [last, first] = lastPoses_.try_emplace(object, object->getWorldTransform());
            if (first || last->second == object->getWorldTransform()) continue;
            last->second = object->getWorldTransform();
            step.moves.push_back({object, object->getWorldTransform()});
        }
    }

private:
    std::unordered_map<const btCollisionObject*, btTransform> lastPoses_;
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
    const auto* recorder = recording->addComponent<StepRecorder>();
    runner.play();
    const PhysicsWorld& physics = Runtime::current().module<PhysicsWorld>();
    BareBulletWorld bare(physics.dynamics(), [&](const btCollisionObject& a, const btCollisionObject& b) {
        return physics.objectsMayTouch(a, b);
    });
    if (!bare.unknownJoints().empty()) return state.SkipWithError("joints of a kind the copy does not know");
    for (auto _ : state) replay(bare, recorder->steps);
    state.counters["per"] = runner.framesRun();
    state.counters["steps"] = static_cast<double>(recorder->steps.size());
    state.counters["bodies"] = bare.bodies();
    state.counters["joints"] = bare.joints();
    state.counters["colliders"] = bare.colliders();
}
BENCHMARK(BM_Scene1RideFrame_Reference)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
