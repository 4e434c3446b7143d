/*
 * Times one fixed physics step of a bike on a 300-box track in the engine's PhysicsWorld, then a
 * comparable step in bare Bullet. Both benchmarks build their ground from the same list of pieces
 * and run 50 untimed steps before measuring. The engine's bike is driven and sent back to its
 * start near the track's end, while the Bullet body gets no drive and stands in for the wheels
 * with two ray tests.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/TestRuntime.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int trackBoxes = 300;
constexpr float boxLength = 2.0f;
constexpr float fixedStep = 0.02f;

// A gently rolling track along +X.
float trackHeight(float x) { return 0.6f * std::sin(x * 0.08f); }

struct TrackPiece {
    Vector3 centre;
    float degrees;
};

std::vector<TrackPiece> trackPieces() {
    std::vector<TrackPiece> pieces;
    for (int i = 0; i < trackBoxes; ++i) {
        const float x0 = static_cast<float>(i) * boxLength;
        const float x1 = x0 + boxLength;
        const float rise = trackHeight(x1) - trackHeight(x0);
        const float angle = std::atan2(rise, boxLength);
        // Centred half a box below the surface, so that the top face runs along the track.
        const Vector3 top{(x0 + x1) * 0.5f, (trackHeight(x0) + trackHeight(x1)) * 0.5f, 0.0f};
        // The 0.5 is half the box height of 1.0 that both benchmarks use; change them together or
        // the top faces leave the track.
        pieces.push_back({top - Vector3(-std::sin(angle), std::cos(angle), 0.0f) * 0.5f, glm::degrees(angle)});
    }
    return pieces;
}

// The offset z runs along the bike's length, which its 90 degree yaw lays along the track. The
// wheel is returned so that the caller can drive just one of them.
WheelCollider* addWheel(GameObject& bike, const char* name, float z) {
    GameObject* o = GameObject::create(name);
    o->transform().setParent(&bike.transform(), false);
    o->transform().setLocalPosition({0.0f, -0.3f, z});
    auto* w = o->addComponent<WheelCollider>();
    w->setRadius(0.3f);
    w->setSuspensionDistance(0.2f);
    w->setSuspensionSpring({35000.0f, 4500.0f, 0.5f});
    return w;
}

// One physics step (wheels, Bullet, write-back, contacts) of a 300-box static track with one bike
// driving along it, as the game's levels are built.
void BM_PhysicsStepOnTrack(benchmark::State& state) {
    TestRuntime rt;
    GameObject* track = rt.make("Track");
    for (const TrackPiece& p : trackPieces()) {
        GameObject* box = rt.make("Ground");
        box->transform().setParent(&track->transform());
        box->transform().setPositionAndRotation(p.centre, Rotation::euler(0.0f, 0.0f, p.degrees));
        // The extra 0.05 makes neighbours overlap. The steepest slope, 0.6 * 0.08 = 0.048,
        // stretches a chord to only about 2.002, so no gap opens.
        box->addComponent<BoxCollider>()->setSize({boxLength + 0.05f, 1.0f, 4.0f});
    }
    GameObject* bike = rt.make("Bike");
    // The wheel bottoms start 0.75 - 0.3 - 0.3 = 0.15 above the track height at x = 4, less than
    // the suspension distance of 0.2.
    const Vector3 start{4.0f, trackHeight(4.0f) + 0.75f, 0.0f};
    bike->transform().setPositionAndRotation(start, Rotation::euler(0.0f, 90.0f, 0.0f));
    bike->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 1.4f});
    auto* body = bike->addComponent<Rigidbody>();
    body->setMass(100.0f);
    body->setConstraints(104);
    addWheel(*bike, "Front", 0.6f);
    addWheel(*bike, "Rear", -0.6f)->setMotorTorque(60.0f);
    PhysicsWorld& world = rt.runtime().module<PhysicsWorld>();
    // One simulated second, so that the drop onto the track stays out of the timing.
    for (int i = 0; i < 50; ++i) world.fixedStep(fixedStep);
    for (auto _ : state) {
        world.fixedStep(fixedStep);
        // The track ends at x = 600; past 580 the bike returns to the start at rest, so a long run
        // never drives off the last box.
        if (bike->transform().position().x > trackBoxes * boxLength - 20.0f) {
            body->setVelocity(Vector3(0.0f));
            bike->transform().setPositionAndRotation(start, Rotation::euler(0.0f, 90.0f, 0.0f));
        }
    }
    state.counters["goal_ns"] = 200000;
}
BENCHMARK(BM_PhysicsStepOnTrack)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Bare Bullet on the same track: one box body resting on it, two wheel rays and one step.
void BM_PhysicsStepOnTrack_Reference(benchmark::State& state) {
    // The world keeps pointers to these four objects, so they are declared before it and destroyed
    // after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    // Bullet takes half extents: this is the same 2.05 x 1 x 4 box, one shape shared by all the
    // pieces.
    btBoxShape ground(btVector3(boxLength * 0.5f + 0.025f, 0.5f, 2.0f));
    std::vector<std::unique_ptr<btCollisionObject>> pieces;
    for (const TrackPiece& p : trackPieces()) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&ground);
        object->setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), glm::radians(p.degrees)),
                                              btVector3(p.centre.x, p.centre.y, p.centre.z)));
        // The world stores a bare pointer; the vector owns the object and must keep it until it is
        // removed below.
        world.addCollisionObject(object.get());
        pieces.push_back(std::move(object));
    }
    btBoxShape frame(btVector3(0.7f, 0.15f, 0.15f));
    btVector3 inertia;
    // With zero inertia Bullet would treat the body as unable to rotate.
    frame.calculateLocalInertia(100.0f, inertia);
    btRigidBody body(100.0f, nullptr, &frame, inertia);
    body.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(4.0f, trackHeight(4.0f) + 0.2f, 0.0f)));
    world.addRigidBody(&body);
    // Zero substeps makes Bullet advance once by exactly the given time, with no accumulator or
    // interpolation.
    for (int i = 0; i < 50; ++i) world.stepSimulation(fixedStep, 0, fixedStep);
    for (auto _ : state) {
        // The offsets match the wheel positions of the engine's bike.
        for (const float dx : {-0.6f, 0.6f}) {
            const btVector3 from = body.getCenterOfMassPosition() + btVector3(dx, 0.0f, 0.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, from - btVector3(0.0f, 0.8f, 0.0f));
            world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            benchmark::DoNotOptimize(ray.m_closestHitFraction);
        }
        world.stepSimulation(fixedStep, 0, fixedStep);
    }
    // The body and pieces are destroyed before the world, so they must leave it first.
    world.removeRigidBody(&body);
    for (auto& p : pieces) world.removeCollisionObject(p.get());
}
BENCHMARK(BM_PhysicsStepOnTrack_Reference)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
