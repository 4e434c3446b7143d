/*
 * Runs the bike through starts, crashes, respawns, throttle, leaning and the finish in a simulated
 * scene. BikeRide supplies the runtime, a checkpoint and a recorder of hub events; ridingBike
 * builds a bike, lets one frame pass and raises OnGameStart, which takes it from Idle to Alive.
 * Input is published one frame after a key call, so tests step further frames before reading
 * wheels or body. Crashes start delayed respawns, and the tests look just before and just after
 * the delay. Tests that vary scene or stored settings build their own runtime for each case.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/base/Kiv.h"
#include "game/ride/CameraController.h"
#include "game/ride/SoundController.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RideScene;

namespace {

// The checkpoint lies 100 m along X from the bikes, so a respawn is plainly a move and does not
// land in the same crash trigger again.
const Vector3 checkpointAt{100.0f, 20.0f, 0.0f};

TestRuntime::Options oneStepPerFrame() {
    TestRuntime::Options o;
    o.frameStep = 0.02;
    return o;
}

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One physics step per frame, a start point far from the crash sites, and the hub recorded.
class BikeRide : public ::testing::Test {
protected:
    BikeRide() : rt(oneStepPerFrame()) { startPoint(checkpointAt); }

    // A floating bike at the origin, past its first frame and riding.
    Bike ridingBike(bool gravity = false, const Vector3& at = {0.0f, 20.0f, 0.0f}) {
        Bike b = buildBike(at, gravity);
        // The bike gets its first frame while still idle; the start event comes only then.
        rt.stepFrames(1);
        KivEvents::raise(KivEvents::OnGameStart);
        return b;
    }
    InputController* input() const { return Object::findObjectOfType<InputController>(); }

    // Members are built in this order and destroyed in reverse, so the recorder lives entirely
    // within the runtime's life.
    TestRuntime rt;
    HubRecorder hub;
};

}  // namespace

TEST_F(BikeRide, WakesIdleWithTheRiderShownAndStartsItsEngineLoop) {
    // The count is static and outlives a bike. A leftover 3 shows that waking resets it.
    Kiv::RetryCountLeft = 3;
    // The camera exists before the bike is built, and the first frame then gives it the bike's
    // camera target.
    GameObject* camera = rt.make("Main Camera");
    auto* follow = camera->addComponent<CameraController>();
    Bike b = buildBike({0.0f, 20.0f, 0.0f}, false);

    EXPECT_EQ(b.bike->playerState, PlayerStates::Idle);
    EXPECT_EQ(Kiv::RetryCountLeft, 0);
    EXPECT_TRUE(rt.log().contains("0"));
    EXPECT_EQ(b.bike->CurrentCheckPoint.get(), &GameObject::findWithTag("StartSpawnPoint")->transform());
    EXPECT_FALSE(b.ragdoll->activeSelf());

    rt.stepFrames(1);
    EXPECT_EQ(follow->target.get(), b.camTarget);
    EXPECT_EQ(hub.of("PlayLoopSound"), std::vector<std::string>{"PlayLoopSound:EngineSound"});
    KivEvents::raise(KivEvents::OnGameStart);
    EXPECT_EQ(b.bike->playerState, PlayerStates::Alive);
}

// Despite its name, RetryCountLeft counts up: it reads 4 after four respawns and 5 after the
// fifth, which is the limit. The respawn itself only counts, and the next physics step ends the
// ride.
TEST_F(BikeRide, TheFifthRespawnEndsTheRideAtTheNextPhysicsStep) {
    Bike b = ridingBike();
    for (int i = 0; i < 4; ++i) {
        b.bike->RespawnAtCheckPoint();
        rt.stepFrames(5);
    }
    EXPECT_EQ(Kiv::RetryCountLeft, 4);
    EXPECT_EQ(hub.count("OnGameEnd:"), 0);
    EXPECT_TRUE(b.bike->enabled());

    b.bike->RespawnAtCheckPoint();
    EXPECT_EQ(Kiv::RetryCountLeft, 5);
    EXPECT_EQ(hub.count("OnGameEnd:"), 0) << "the ride ends in the physics step, not in the respawn";
    // A moving body is needed to show that ending the ride clears the velocity.
    b.body->setVelocity({3.0f, 0.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_EQ(hub.count("OnGameEnd:"), 1);
    EXPECT_EQ(hub.count("PlaySingleShotSound:GameOver"), 1);
    EXPECT_TRUE(b.bike->IsGameOver);
    EXPECT_FALSE(b.bike->enabled());
    EXPECT_EQ(b.body->velocity(), Vectors::zero);

    // Game over for good: neither another step nor a late respawn brings the ride back.
    b.bike->RespawnAtCheckPoint();
    rt.stepFrames(5);
    EXPECT_EQ(hub.count("OnGameEnd:"), 1);
    // The recorder still holds five respawns after six calls, so the call made after game over
    // raised no event.
    EXPECT_EQ(hub.count("OnPlayerRespawn:"), 5);
}

// Made in both orders, so that either crash can be the one the step reports first.
TEST(bikeController, AFallAndAnObstacleHitInOneStepGiveOneRespawn) {
    for (bool obstacleFirst : {true, false}) {
        TestRuntime rt(oneStepPerFrame());
        HubRecorder hub;
        startPoint(checkpointAt);
        Bike b = buildBike({0.0f, 20.0f, 0.0f}, false);
        rt.stepFrames(1);
        KivEvents::raise(KivEvents::OnGameStart);
        // The crate spans heights 20.1 to 20.5 and the fall zone 18 to 22, so both overlap the
        // bike at height 20. With no step between their creation, both hits fall in the same step.
        const auto obstacle = [] { box("Crate", "Obstacle", {0.0f, 20.3f, 0.0f}, {1.0f, 0.4f, 1.0f}, false); };
        if (obstacleFirst) obstacle();
        box("FallZone", "FallDownCollider", {0.0f, 20.0f, 0.0f}, Vector3(4.0f), true);
        if (!obstacleFirst) obstacle();
        rt.stepFrames(1);
        // The first crash lowers this flag, so the second one in the same step is ignored. The
        // respawn raises it again.
        EXPECT_FALSE(b.bike->canDetectFall);
        EXPECT_TRUE(b.ragdoll->activeSelf());

        // Four seconds outlast both the two-second obstacle delay and the three-second fall delay,
        // so a second pending respawn would show up in the count.
        rt.stepSeconds(4.0);
        EXPECT_EQ(hub.count("OnPlayerRespawn:"), 1) << obstacleFirst;
        EXPECT_EQ(Kiv::RetryCountLeft, 1) << obstacleFirst;
        EXPECT_TRUE(b.bike->canDetectFall);
    }
}

TEST_F(BikeRide, AnObstacleHitShowsTheRagdollAndRespawnsTwoSecondsLater) {
    Bike b = ridingBike();
    GameObject* obstacle = box("Crate", "Obstacle", {0.0f, 20.3f, 0.0f}, {1.0f, 0.4f, 1.0f}, false);
    rt.stepFrames(1);
    // The crate's collider is switched off by the hit, so the same obstacle cannot strike again.
    EXPECT_FALSE(obstacle->getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(hub.of("PlaySingleShotSound"),
              (std::vector<std::string>{"PlaySingleShotSound:ObstacleHit", "PlaySingleShotSound:PlayerDeath"}));
    EXPECT_TRUE(rt.log().contains("Hit"));
    EXPECT_EQ(b.body->constraints(), RigidbodyConstraints::None);
    EXPECT_FALSE(b.rider->activeSelf());
    EXPECT_TRUE(b.ragdoll->activeSelf());
    EXPECT_EQ(b.bike->playerState, PlayerStates::Alive) << "the riding step keeps running until the respawn";

    rt.stepSeconds(1.8);
    EXPECT_EQ(hub.count("OnPlayerRespawn:"), 0);
    // The body is set moving and spinning shortly before the respawn, otherwise the checks for
    // rest could pass without anything being cleared.
    b.body->setVelocity({2.0f, 1.0f, 0.0f});
    b.body->setAngularVelocity({0.0f, 0.0f, 3.0f});
    // One frame and 1.8 s have gone by since the crate appeared, so 0.3 s more passes the
    // two-second mark.
    rt.stepSeconds(0.3);
    ASSERT_EQ(hub.count("OnPlayerRespawn:"), 1);
    expectNear(b.root->transform().position(), checkpointAt, 0.05f, "moved to the checkpoint");
    // A yaw of 90 degrees points the bike's forward along +X, the riding direction.
    EXPECT_LT(Rotation::angle(b.root->transform().rotation(), Rotation::euler(0.0f, 90.0f, 0.0f)), 0.5f);
    expectNear(b.body->velocity(), Vectors::zero, 1e-4f, "at rest");
    expectNear(b.body->angularVelocity(), Vectors::zero, 1e-4f, "not spinning");
    EXPECT_EQ(b.body->constraints(), bikeController::ridingConstraints);
    EXPECT_TRUE(b.rider->activeSelf());
    EXPECT_FALSE(b.ragdoll->activeSelf());
    for (WheelCollider* w : {b.front, b.rear}) {
        EXPECT_EQ(w->motorTorque(), 0.0f);
        // After a respawn both wheels hold the same brake torque, 220000. Braking on the ground
        // while riding gives the rear wheel 100 x 1200 instead.
        EXPECT_EQ(w->brakeTorque(), 100.0f * 2200.0f);
    }
}

TEST_F(BikeRide, AFallStopsTheCameraDetachesTheRagdollAndRespawnsThreeSecondsLater) {
    auto* follow = rt.make("Main Camera")->addComponent<CameraController>();
    Bike b = ridingBike();
    follow->target = nullptr;  // only the bike and the hub switch it now
    box("FallZone", "FallDownCollider", {0.0f, 20.0f, 0.0f}, Vector3(4.0f), true);
    rt.stepFrames(1);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Stop);
    EXPECT_EQ(b.bike->playerState, PlayerStates::none);
    // The ragdoll becomes a root object after a fall, so it no longer moves with the bike. The
    // respawn makes it a child of the bike again.
    EXPECT_EQ(b.ragdoll->transform().parent(), nullptr);
    EXPECT_EQ(b.body->constraints(), RigidbodyConstraints::None);
    EXPECT_TRUE(rt.log().contains("FallZone"));

    rt.stepSeconds(2.8);
    EXPECT_EQ(hub.count("OnPlayerRespawn:"), 0);
    rt.stepSeconds(0.3);
    ASSERT_EQ(hub.count("OnPlayerRespawn:"), 1);
    EXPECT_EQ(b.bike->playerState, PlayerStates::Alive);
    EXPECT_EQ(b.ragdoll->transform().parent(), &b.root->transform());
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Follow);
    expectNear(b.body->velocity(), Vectors::zero, 1e-3f, "at rest after the respawn");
}

// The respawn delay runs on scaled time. Five seconds at scale 0 use up none of it, so most of the
// three seconds is still to come after the scale returns to 1.
TEST_F(BikeRide, ARespawnWaitsWhileTheGameIsPaused) {
    ridingBike();
    box("FallZone", "FallDownCollider", {0.0f, 20.0f, 0.0f}, Vector3(4.0f), true);
    rt.stepFrames(1);
    Time::setTimeScale(0.0f);
    rt.stepSeconds(5.0);
    EXPECT_EQ(hub.count("OnPlayerRespawn:"), 0);
    Time::setTimeScale(1.0f);
    rt.stepSeconds(3.1);
    EXPECT_EQ(hub.count("OnPlayerRespawn:"), 1);
}

TEST_F(BikeRide, ATriggerCanBeACheckpointAndTheFinishAtOnce) {
    Bike b = ridingBike();
    // The name contains both key words, and the untagged box shows that the name decides. Both
    // effects must run: the checkpoint moves to the child "Respawn", and the ride completes.
    GameObject* gate = box("CheckPoint_LevelComplete", "Untagged", {0.0f, 20.0f, 0.0f}, Vector3(4.0f), true);
    GameObject* respawn = child(gate, "Respawn", {0.0f, 1.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_EQ(b.bike->CurrentCheckPoint.get(), &respawn->transform());
    EXPECT_EQ(hub.count("PlaySingleShotSound:GameComplete"), 1);
    EXPECT_EQ(hub.count("OnGameComplete:"), 1);
    EXPECT_FALSE(gate->getComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(b.bike->enabled());
    EXPECT_TRUE(b.bike->canDetectFall) << "the finish is no crash";
}

TEST_F(BikeRide, ThrottleDrivesBothWheelsAndLettingGoOnTheGroundBrakes) {
    // The floor's top is at height 0 (centre -0.5, one unit thick). The bike starts low above it
    // and gets a second to settle, because braking on release needs grounded wheels.
    Bike b = buildBike({0.0f, 0.72f, 0.0f}, true);
    box("Floor", "Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 6.0f}, false);
    GameObject* engine = rt.make("EngineSound");
    SoundController::engineSound = engine->addComponent<AudioSource>();
    rt.stepSeconds(1.0);
    ASSERT_TRUE(b.front->isGrounded());
    KivEvents::raise(KivEvents::OnGameStart);
    rt.stepFrames(2);
    EXPECT_EQ(b.front->motorTorque(), 0.0f);
    // No key is held, so the grounded bike brakes, harder in front (220000) than at the rear
    // (120000).
    EXPECT_EQ(b.front->brakeTorque(), 100.0f * 2200.0f);
    EXPECT_EQ(b.rear->brakeTorque(), 100.0f * 1200.0f);
    EXPECT_FLOAT_EQ(SoundController::engineSound->pitch(), 1.0f);

    input()->OnUpwardKeyPress();
    rt.stepFrames(3);
    for (WheelCollider* w : {b.front, b.rear}) {
        EXPECT_EQ(w->brakeTorque(), 0.0f);
        // Throttle clears both brakes and gives each wheel 50 x 3 = 150. The down key later turns
        // the rear torque to -150.
        EXPECT_EQ(w->motorTorque(), 50.0f * 3.0f);
    }
    EXPECT_EQ(b.body->angularDrag(), 3.0f);
    // The engine pitch rises from 1.0 at rest to 1.2 under throttle.
    EXPECT_FLOAT_EQ(SoundController::engineSound->pitch(), 1.2f);

    input()->OnDownwardKeyPress();
    rt.stepFrames(3);
    EXPECT_EQ(b.rear->motorTorque(), -150.0f);
}

TEST(bikeController, BoughtStoreUpgradesMakeTheBikeFasterBrakeHarderAndGripMore) {
    // Levels act as factors on the stock values. Engine 3 gives 150 x 1.24 = 186 and a top speed
    // of 14 x 1.09; brake 2 gives 220000 x 1.4 = 308000. Reverse uses both: 186 x 1.4 = 260.4.
    // Grip adds 0.15 per level. In the last row engine 9 counts as 3 and brake -4 as 0, so braking
    // stays at 220000 and reverse is the engine's 186 alone.
    struct Case {
        int engine, brake, grip;
        float motor, topSpeed, frontBrake, reverse, stiffness;
    } cases[] = {{0, 0, 0, 150.0f, 14.0f, 220000.0f, -150.0f, 1.0f},
                 {3, 2, 1, 186.0f, 14.0f * 1.09f, 308000.0f, -260.4f, 1.15f},
                 {9, -4, 2, 186.0f, 14.0f * 1.09f, 220000.0f, -186.0f, 1.3f}};  // stored out of range: held to 0 … 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        TestRuntime rt(oneStepPerFrame());
        startPoint(checkpointAt);
        // The levels are stored before the bike is built, so it finds them whenever it first reads
        // them.
        PlayerPrefs::setInt("EngineUpgrade", c.engine);
        PlayerPrefs::setInt("BrakeUpgrade", c.brake);
        PlayerPrefs::setInt("GripUpgrade", c.grip);
        Bike b = buildBike({0.0f, 0.72f, 0.0f}, true);
        box("Floor", "Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 6.0f}, false);
        rt.stepSeconds(1.0);
        KivEvents::raise(KivEvents::OnGameStart);
        rt.stepFrames(2);
        EXPECT_FLOAT_EQ(b.front->brakeTorque(), c.frontBrake);
        EXPECT_FLOAT_EQ(b.bike->MaxMoveVel, c.topSpeed);
        EXPECT_FLOAT_EQ(b.rear->forwardFriction().stiffness, c.stiffness);
        auto* input = Object::findObjectOfType<InputController>();
        input->OnUpwardKeyPress();
        rt.stepFrames(3);
        EXPECT_FLOAT_EQ(b.rear->motorTorque(), c.motor);
        input->OnDownwardKeyPress();
        rt.stepFrames(3);
        EXPECT_FLOAT_EQ(b.rear->motorTorque(), c.reverse);
    }
}

// On the ground, letting go brakes. In the air Vertical falls to 0, yet the wheels keep 150 of
// motor torque and no brake.
TEST_F(BikeRide, ThrottleReleasedInTheAirKeepsTheLastTorque) {
    Bike b = ridingBike();
    input()->OnUpwardKeyPress();
    rt.stepFrames(3);
    input()->OnUpwardAndDownwardKeyRelease();
    rt.stepFrames(3);
    EXPECT_EQ(b.bike->Vertical, 0.0f);
    for (WheelCollider* w : {b.front, b.rear}) {
        EXPECT_EQ(w->motorTorque(), 150.0f);
        EXPECT_EQ(w->brakeTorque(), 0.0f);
    }
}

// With the default multiplier the push is forward x 45000 N for one step: 9 m/s more on 100 kg.
TEST_F(BikeRide, AStalledThrottlePushesForwardOnceStallsAddUpToMoreThanAThirdOfASecond) {
    Bike b = ridingBike();
    b.bike->MaxMoveVel = 100.0f;
    input()->OnUpwardKeyPress();
    rt.stepFrames(1);  // published
    // Ten frames of stall make 0.20 s. Four more after the moving stretch make 0.28 s, still under
    // a third of a second, and three more reach 0.34 s, so the push comes within that last group.
    rt.stepFrames(10);
    EXPECT_LT(b.body->velocity().x, 1.0f);
    b.body->setVelocity({5.0f, 0.0f, 0.0f});
    rt.stepFrames(20);  // moving: no stall time is added, none is taken away
    EXPECT_NEAR(b.body->velocity().x, 5.0f, 0.01f);
    b.body->setVelocity(Vectors::zero);
    rt.stepFrames(4);
    EXPECT_LT(b.body->velocity().x, 1.0f);
    rt.stepFrames(3);
    EXPECT_NEAR(b.body->velocity().x, 9.0f, 0.2f);
    // The push resets the stall time, so the next one needs a full new third of a second.
    EXPECT_EQ(b.bike->stuckTime, 0.0f);
}

// X is held between -4 and 14 and upward speed to 7. Both caps start from the velocity the step
// began with, so the later one overwrites the earlier: from (20, 10) the X cap gives (14, 10),
// then the height cap writes (20, 7).
TEST(bikeController, SpeedCapsUseTheVelocityOfTheStepStart) {
    struct Case {
        Vector3 before, after;
    } cases[] = {
        {{20.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f}},
        {{-10.0f, 2.0f, 0.0f}, {-4.0f, 2.0f, 0.0f}},
        {{10.0f, 3.0f, 0.0f}, {10.0f, 3.0f, 0.0f}},
        {{5.0f, 10.0f, 0.0f}, {5.0f, 7.0f, 0.0f}},
        // The height cap replaces the X cap of the same step.
        {{20.0f, 10.0f, 0.0f}, {20.0f, 7.0f, 0.0f}},
        {{-10.0f, 10.0f, 0.0f}, {-10.0f, 7.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // A new runtime for each case keeps bikes from earlier cases out of the scene.
        TestRuntime run(oneStepPerFrame());
        Bike b = buildBike({0.0f, 20.0f, 0.0f}, false);
        run.stepFrames(1);
        KivEvents::raise(KivEvents::OnGameStart);
        b.body->setVelocity(c.before);
        run.stepFrames(1);
        expectNear(b.body->velocity(), c.after, 0.02f,
                   "from " + std::to_string(c.before.x) + ", " + std::to_string(c.before.y));
    }
}

// The lean shows one step after its key (the input publishes a frame late); each leaning step is also
// eased back towards upright by the step's share, 2 %.
TEST_F(BikeRide, LeaningInTheAirTipsTheBikeTwiceAsFastBackwards) {
    Bike b = ridingBike();
    // Euler angles come back as 0 to 360, so those above 180 are folded to negative: 359 reads as
    // -1, and a small backward lean compares correctly.
    const auto pitch = [&] {
        const float x = b.root->transform().eulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };
    input()->OnForwardKeyPress();
    // The first frame publishes the key and the second leans the bike, so this holds a single
    // forward step.
    rt.stepFrames(2);
    const float forwardStep = pitch();
    input()->OnBackWardKeyPress();
    // The forward lean still acts during this frame, as the new key is only being published. The
    // angle is therefore taken after it, and the next frame alone measures the backward step.
    rt.stepFrames(1);
    const float before = pitch();
    rt.stepFrames(1);
    const float backwardStep = pitch() - before;
    EXPECT_NEAR(forwardStep, 1.0f, 0.1f);
    EXPECT_NEAR(backwardStep, -2.0f, 0.1f);
}

TEST_F(BikeRide, TheBikeStaysOnThePlaneZeroAndTheEndOfTheRideStopsIt) {
    Bike b = ridingBike();
    // Without constraints nothing in the physics holds the bike at Z = 0, so the controller has to
    // pin it itself. At 2 m/s a step drifts 0.04, under the 0.05 limit, while ten unpinned steps
    // would give 0.4.
    b.body->setConstraints(RigidbodyConstraints::None);  // as after a crash
    b.body->setVelocity({3.0f, 0.0f, 2.0f});
    rt.stepFrames(10);
    // Pinned at the start of every step: at most one step's drift, never ten.
    EXPECT_LT(std::abs(b.root->transform().position().z), 0.05f);
    // This event comes from outside the bike, which must still disable itself, stop and clear its
    // motor torque.
    KivEvents::raise(KivEvents::OnGameEnd);
    EXPECT_FALSE(b.bike->enabled());
    EXPECT_EQ(b.body->velocity(), Vectors::zero);
    for (WheelCollider* w : {b.front, b.rear}) EXPECT_EQ(w->motorTorque(), 0.0f);
}

TEST_F(BikeRide, AtRestTheRiderPutsAFootDownOnceUntilTheBikeMovesOff) {
    Bike b = buildBike({0.0f, 0.72f, 0.0f}, true);
    box("Floor", "Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 6.0f}, false);
    auto* animator = b.rider->addComponent<Animator>();
    b.bike->CharAnimator = animator;
    rt.stepSeconds(1.5);  // settled, and more than a second into the level
    KivEvents::raise(KivEvents::OnGameStart);
    rt.stepFrames(2);
    EXPECT_TRUE(animator->isTriggerSet("FootDown"));
    EXPECT_TRUE(b.bike->isFootDown);
    // The trigger is cleared by hand, so finding it set again would mean that the bike had put the
    // foot down twice.
    animator->resetTrigger("FootDown");
    rt.stepSeconds(2.0);
    EXPECT_FALSE(animator->isTriggerSet("FootDown")) << "the foot is already down";

    // Moving off clears isFootDown, which lets the next stop put the foot down again.
    b.body->setVelocity({3.0f, 0.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_FALSE(b.bike->isFootDown);
}

// Below walking pace the visuals are left alone; moving, the swing arm and fork follow the wheels. These
// wheels hang low in the bike's frame, so the swing arm sits at its -2 end and the fork fully extended.
TEST_F(BikeRide, WheelVisualsFollowTheWheelsOnlyWhileMoving) {
    Bike b = buildBike({0.0f, 0.72f, 0.0f}, true);
    box("Floor", "Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 6.0f}, false);
    Transform* swingArm = &child(b.root, "RearSwingArm")->transform();
    Transform* fork = &child(b.root, "FrontFork")->transform();
    Transform* frontMesh = &child(&fork->gameObject(), "FrontWheel")->transform();
    Transform* rearMesh = &child(b.root, "RearWheelMesh")->transform();
    b.bike->RearSuspensionTrans = swingArm;
    b.bike->FrontSuspensionTrans = fork;
    b.bike->WheelMesh = {frontMesh, rearMesh};
    b.bike->WorldToLocalDumyTrans = &child(b.root, "WorldToLocalDummy")->transform();
    // These are the two end points of the fork's travel. The second, at height 0.287, is the
    // extended end expected below.
    b.bike->teleScopeSuspensionRange = {{0.0f, 0.557f, 0.6f}, {0.0f, 0.287f, 0.6f}};
    rt.stepSeconds(1.0);
    KivEvents::raise(KivEvents::OnGameStart);
    rt.stepFrames(3);
    EXPECT_EQ(swingArm->localEulerAngles(), Vector3(0.0f)) << "at rest";

    b.body->setVelocity({3.0f, 0.0f, 0.0f});
    rt.stepFrames(1);
    // An angle of -2 degrees is reported as 358, which is why the expected value is written as 360
    // - 2.
    EXPECT_NEAR(swingArm->localEulerAngles().x, 360.0f - 2.0f, 1e-3f);
    EXPECT_LT(glm::length(fork->localPosition() - Vector3{0.0f, 0.287f, 0.6f}), 1e-4f);
    // getWorldPose also writes a position, which both calls put into the same variable. Only the
    // rotations are compared with the meshes.
    Vector3 at;
    Quaternion front, rear;
    b.front->getWorldPose(at, front);
    b.rear->getWorldPose(at, rear);
    EXPECT_LT(Rotation::angle(frontMesh->rotation(), front), 0.1f);
    EXPECT_LT(Rotation::angle(rearMesh->rotation(), rear), 0.1f);
}

// The real bikes have a second collider (the rider's hit box); both touch the finish in the same step.
TEST_F(BikeRide, TheFinishCountsOnceForABikeWithTwoColliders) {
    Bike b = ridingBike();
    // The small box sits 0.6 above the bike's centre, well within the four-unit finish cube, so
    // both colliders lie inside it as soon as it appears.
    child(b.root, "RiderHitBox", {0.0f, 0.6f, 0.0f})->addComponent<BoxCollider>()->setSize(Vector3(0.36f));
    rt.stepFrames(1);
    box("LevelComplete", "Untagged", {0.0f, 20.0f, 0.0f}, Vector3(4.0f), true);
    // The second frame would expose a finish that is counted again a step later.
    rt.stepFrames(2);
    EXPECT_EQ(hub.count("OnGameComplete:"), 1);
    EXPECT_EQ(hub.count("PlaySingleShotSound:GameComplete"), 1);
}
