/*
 * Sets the static shake time and checks that the camera leaves its local rest position, stays
 * within the permitted distance and returns exactly. The time scale decides whether the shake runs
 * at all.
 */
#include "engine/core/Time.h"
#include "game/framework/CameraShake.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(CameraShake, ShakesWithinItsAmountWhileTheShakeLastsThenSettlesBack) {
    TestRuntime rt;
    GameObject* camera = rt.make("Camera");
    camera->transform().setLocalPosition({1.0f, 2.0f, -10.0f});
    camera->addComponent<CameraShake>();
    const Vector3 rest = camera->transform().localPosition();
    CameraShake::shake = 0.5f;
    bool moved = false;
    // Twenty frames last about a third of a second, so the whole loop falls inside the 0.5 s
    // shake.
    for (int i = 0; i < 20; ++i) {
        rt.stepFrames(1);
        const float offset = glm::length(camera->transform().localPosition() - rest);
        EXPECT_LE(offset, 0.7f + 1e-5f);
        moved = moved || offset > 0.0f;
    }
    EXPECT_TRUE(moved);
    rt.stepSeconds(0.5);
    EXPECT_LE(CameraShake::shake, 0.0f);
    EXPECT_EQ(camera->transform().localPosition(), rest);
}

TEST(CameraShake, HoldsStillUnlessTheTimeScaleIsExactlyOne) {
    TestRuntime rt;
    GameObject* camera = rt.make("Camera");
    camera->addComponent<CameraShake>();
    CameraShake::shake = 1.0f;
    Time::setTimeScale(0.1f);
    rt.stepFrames(10);
    EXPECT_EQ(camera->transform().localPosition(), Vector3(0.0f));
    // The remaining time is frozen too, not just the movement.
    EXPECT_EQ(CameraShake::shake, 1.0f);
}
