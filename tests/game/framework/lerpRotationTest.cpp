/*
 * Checks a component that turns its object towards a target rotation, creeping at first and
 * arriving at about twenty seconds even when the speed is tiny. Angles to the target are measured
 * at chosen moments.
 */
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "game/framework/lerpRotation.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(lerpRotation, ClosesInOnTheTargetAndLandsOnItTwentySecondsIn) {
    TestRuntime rt;
    GameObject* plane = rt.make("Plane");
    auto* turn = plane->addComponent<lerpRotation>();
    turn->_targetRotation = Rotation::euler(0.0f, 0.0f, 90.0f);
    turn->speed = 0.0001f;  // slow enough that it has not arrived by 20 s
    rt.stepSeconds(1.0);
    const float early = Rotation::angle(plane->transform().rotation(), turn->_targetRotation);
    EXPECT_GT(early, 89.0f);
    EXPECT_LT(early, 90.0f);
    // Brings the total to 19.5 s, just short of the landing; the next second crosses it.
    rt.stepSeconds(18.5);
    EXPECT_GT(Rotation::angle(plane->transform().rotation(), turn->_targetRotation), 1.0f);
    rt.stepSeconds(1.0);
    EXPECT_LT(Rotation::angle(plane->transform().rotation(), turn->_targetRotation), 0.01f);
}

TEST(lerpRotation, TheDefaultTargetIsNoRotation) {
    TestRuntime rt;
    GameObject* plane = rt.make("Plane");
    // Starts 45 degrees away, so ending at identity proves that the object turned.
    plane->transform().setRotation(Rotation::euler(0.0f, 45.0f, 0.0f));
    plane->addComponent<lerpRotation>();
    rt.stepSeconds(21.0);
    EXPECT_LT(Rotation::angle(plane->transform().rotation(), Vectors::identity), 0.01f);
}
