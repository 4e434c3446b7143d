/*
 * Checks two components that move a transform by sine and cosine of the clock, one swaying
 * position and rotation, the other pulsing scale. The tests set a start pose, add and configure
 * the component, step time and compare the pose with the same formula.
 */
#include "engine/core/Time.h"
#include "game/framework/TrignometricMovement.h"
#include "game/framework/TrignometricScale.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(TrignometricMovement, EachAxisSwaysOnItsSineOrCosineAboutTheStart) {
    TestRuntime rt;
    GameObject* o = rt.make("Buoy");
    o->transform().setPosition({1.0f, 2.0f, 3.0f});
    auto* sway = o->addComponent<TrignometricMovement>();
    sway->MovementDistance = {2.0f, 0.5f, 0.0f};
    sway->MovementFrequency = {1.0f, 3.0f, 1.0f};
    sway->CheckForSin_X_Move = true;  // y and z on the cosine
    sway->RoationAngle = {0.0f, 0.0f, 10.0f};
    sway->RotationFrequency = {0.0f, 0.0f, 2.0f};
    sway->CheckForSin_Z_Rotate = true;
    rt.stepSeconds(0.5);
    // Read after stepping, so the expected values use the clock the component saw, not an assumed
    // 0.5 s.
    const float t = Time::time();
    const Vector3 p = o->transform().position();
    EXPECT_NEAR(p.x, 1.0f + 2.0f * std::sin(t), 1e-4f);
    EXPECT_NEAR(p.y, 2.0f + 0.5f * std::cos(3.0f * t), 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);  // no distance: the cosine moves nothing
    EXPECT_NEAR(o->transform().eulerAngles().z, 10.0f * std::sin(2.0f * t), 1e-2f);
}

TEST(TrignometricMovement, TheScaleVersionPulsesAboutTheStartScale) {
    TestRuntime rt;
    GameObject* o = rt.make("Heart");
    o->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    auto* pulse = o->addComponent<TrignometricScale>();
    pulse->Speed = {0.5f, 0.0f, 0.5f};
    pulse->Frequency = {4.0f, 4.0f, 4.0f};
    rt.stepSeconds(0.3);
    const float t = Time::timeSinceLevelLoad();
    EXPECT_NEAR(o->transform().localScale().x, 2.0f + 0.5f * std::sin(4.0f * t), 1e-4f);
    // A speed of zero makes the swing zero, 2 + 0 * sin, so the comparison can be exact.
    EXPECT_EQ(o->transform().localScale().y, 2.0f);
}
