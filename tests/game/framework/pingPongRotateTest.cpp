/*
 * Checks a swing that builds up speed one way and reverses on a timer.
 */
#include "game/framework/pingPongRotate.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(pingPongRotate, SwingsOneWayThenReversesOnItsTimerFromZero) {
    TestRuntime rt;
    GameObject* o = rt.make("Sign");
    o->setActive(false);
    auto* swing = o->addComponent<pingPongRotate>();
    // Set while inactive, so the timer starts with these values.
    swing->InvokeTime = {1.0f, 2.0f};
    o->setActive(true);
    rt.stepSeconds(0.95);
    EXPECT_GT(swing->rotar.z, 3.0f);
    EXPECT_GT(swing->catchUp, 0.0f);
    EXPECT_LT(swing->catchUp, 10.0f);  // still catching up with the speed
    rt.stepSeconds(0.1);
    EXPECT_EQ(swing->rotateSpeed, -10.0f);
    EXPECT_LT(swing->rotar.z, 1.0f);  // restarted from zero
    // At 3.05 s the second reversal, two seconds after the first, has passed.
    rt.stepSeconds(2.0);
    EXPECT_EQ(swing->rotateSpeed, 10.0f);
}
