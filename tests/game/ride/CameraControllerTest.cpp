/*
 * Checks a camera that follows a target at an offset, widens its view with height and stops below
 * a height limit. Space and left Alt choose the offset, and the followPlayer state decides whether
 * the camera moves at all. A respawn event, or lifting the stopped camera above the limit, sets it
 * following again. The fixture sets target and offset before the first frame; the tests then move
 * the target or the camera, step frames and compare positions.
 */
#include "engine/render/Camera.h"
#include "game/base/KivEvents.h"
#include "game/ride/CameraController.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const Vector3 nearOffset{-1.85f, 1.0f, -6.0f};
// The controller is not given this value by the tests: it is the offset the controller itself goes
// to after Space.
const Vector3 farOffset{-1.85f, 1.0f, -12.0f};

// Compares axis by axis; a tolerance of 0 asks for the exact position.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class FollowCamera : public ::testing::Test {
protected:
    FollowCamera() {
        GameObject* cameraObject = rt.make("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = cameraObject->addComponent<Camera>();
        camera->setFieldOfView(60.0f);
        follow = cameraObject->addComponent<CameraController>();
        follow->offset = nearOffset;
        target = &rt.make("CamTarget")->transform();
        target->setPosition({10.0f, 2.0f, 0.0f});
        follow->target = target;
    }
    Vector3 cameraAt() const { return follow->transform().position(); }

    TestRuntime rt;
    Camera* camera = nullptr;
    CameraController* follow = nullptr;
    Transform* target = nullptr;
};

}  // namespace

TEST_F(FollowCamera, SitsBesideTheTargetAtItsOffsetTurnedBy34Degrees) {
    rt.stepFrames(1);
    expectNear(follow->transform().localEulerAngles(), {0.0f, 34.0f, 0.0f}, 1e-3f);
    // The 34 degree turn doesn't rotate the offset: the camera stands at (10 - 1.85, 2 + 1, 0 - 6)
    // = (8.15, 3, -6).
    expectNear(cameraAt(), Vector3{10.0f, 2.0f, 0.0f} + nearOffset, 1e-3f);
    target->setPosition({30.0f, 5.0f, 0.0f});
    rt.stepFrames(1);
    expectNear(cameraAt(), Vector3{30.0f, 5.0f, 0.0f} + nearOffset, 1e-3f, "at 60 fps the height follows at once");
}

TEST_F(FollowCamera, FieldOfViewWidensWithTheTargetsHeight) {
    struct Case {
        // The angle is 55 plus the height, with the height held between 0 and 15: 7.5 gives 62.5,
        // -5 gives 55 and 20 gives 70.
        float height, fieldOfView;
    } cases[] = {{-5.0f, 55.0f}, {0.0f, 55.0f}, {7.5f, 62.5f}, {15.0f, 70.0f}, {20.0f, 70.0f}};
    for (const Case& c : cases) {
        target->setPosition({0.0f, c.height, 0.0f});
        // Lowered so that the case at height -5 doesn't stop the camera.
        follow->HeightToStop = -100.0f;
        rt.stepFrames(1);
        EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 1e-3f) << c.height;
    }
}

TEST_F(FollowCamera, WithNoTargetNothingMoves) {
    follow->target = nullptr;
    follow->transform().setPosition({1.0f, 2.0f, 3.0f});
    rt.stepFrames(3);
    expectNear(cameraAt(), {1.0f, 2.0f, 3.0f}, 0.0f);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(FollowCamera, SpaceBlendsToTheFarOffsetAndLeftAltBack) {
    rt.pressKey(KeyCode::Space);
    rt.stepFrames(1);
    // One frame's press is enough: the choice stays after the key is let go.
    rt.releaseKey(KeyCode::Space);
    EXPECT_TRUE(follow->changeOffset);
    rt.stepSeconds(0.5);
    // On the way from z -6 to -12, half a second must leave the offset clearly moving but well
    // short of the end.
    EXPECT_LT(follow->offset.z, -6.5f);
    EXPECT_GT(follow->offset.z, -11.0f) << "blended, not jumped";
    rt.stepSeconds(5.0);
    expectNear(follow->offset, farOffset, 0.05f);
    expectNear(cameraAt(), Vector3{10.0f, 2.0f, 0.0f} + farOffset, 0.05f);

    // Both keys in one frame: the near offset wins.
    rt.pressKey(KeyCode::Space);
    rt.pressKey(KeyCode::LeftAlt);
    rt.stepFrames(1);
    EXPECT_FALSE(follow->changeOffset);
    rt.stepSeconds(5.0);
    expectNear(follow->offset, nearOffset, 0.05f);
}

TEST_F(FollowCamera, StopsBelowTheHeightLimitUntilARespawn) {
    target->setPosition({0.0f, -5.0f, 0.0f});
    rt.stepFrames(2);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Stop);
    const Vector3 stoppedAt = cameraAt();
    // Raising the target isn't enough to restart the camera; here it takes the respawn below.
    target->setPosition({40.0f, 3.0f, 0.0f});
    rt.stepFrames(3);
    expectNear(cameraAt(), stoppedAt, 0.0f, "stopped cameras stay put");

    KivEvents::raise(KivEvents::OnPlayerRespawn);
    rt.stepFrames(1);
    expectNear(cameraAt(), Vector3{40.0f, 3.0f, 0.0f} + nearOffset, 1e-3f);
}

TEST_F(FollowCamera, AStoppedCameraLiftedAboveTheLimitFollowsAgain) {
    rt.stepFrames(1);
    follow->followPlayer = CameraController::followplayerState::Stop;
    // The camera's own height counts here: the target is at 2, yet the camera at -4 stays stopped.
    follow->transform().setPosition({0.0f, -4.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Stop);
    expectNear(cameraAt(), {0.0f, -4.0f, 0.0f}, 0.0f);

    follow->transform().setPosition(Vector3(0.0f));
    rt.stepFrames(1);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Follow);
    expectNear(cameraAt(), Vector3(0.0f), 0.0f, "it moves from the next update on");
    rt.stepFrames(1);
    expectNear(cameraAt(), Vector3{10.0f, 2.0f, 0.0f} + nearOffset, 1e-3f);
}

TEST_F(FollowCamera, ADisabledCameraIgnoresRespawns) {
    rt.stepFrames(1);
    follow->setEnabled(false);
    follow->followPlayer = CameraController::followplayerState::Stop;
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Stop);
    // Switching on, off and on again checks that a respawn is still heard after repeated
    // switching.
    follow->setEnabled(true);
    follow->setEnabled(false);
    follow->setEnabled(true);
    follow->followPlayer = CameraController::followplayerState::Stop;
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    EXPECT_EQ(follow->followPlayer, CameraController::followplayerState::Follow);
}
