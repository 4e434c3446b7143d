/*
 * Checks the life of a thrown ball: held kinematic until T is pressed, pushed for one physics
 * step, and the throwing object removed about five seconds later.
 */
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/ThrowBall.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

TEST(ThrowBall, HeldUntilTThrowsItBackwardsAndTheThrowerGoesFiveSecondsLater) {
    TestRuntime rt(options());
    GameObject* thrower = rt.make("Thrower");
    // A yaw of 90 degrees turns forward to +X, so a backward throw shows as negative X: 90000 /
    // 1000 x 0.02 = 1.8 m/s.
    thrower->transform().setRotation(Rotation::euler(0.0f, 90.0f, 0.0f));
    auto* throwBall = thrower->addComponent<ThrowBall>();
    throwBall->Ball = ball("Ball", {0.0f, 5.0f, 0.0f});
    throwBall->Ball->setMass(1000.0f);
    EXPECT_EQ(throwBall->Force, 90000);
    rt.stepSeconds(1.0);
    EXPECT_TRUE(throwBall->Ball->isKinematic());
    EXPECT_FLOAT_EQ(throwBall->Ball->position().y, 5.0f);

    rt.pressKey(KeyCode::T);
    rt.stepFrames(2);
    EXPECT_FALSE(throwBall->Ball->isKinematic());
    EXPECT_NEAR(throwBall->Ball->velocity().x, -90000.0f / 1000.0f * 0.02f, 1e-3f)
        << "one step of the force, along -forward";
    // 4.8 s stays just short of the five-second removal, and the next 0.3 s goes past it.
    rt.stepSeconds(4.8);
    EXPECT_TRUE(rt.object("Thrower"));
    rt.stepSeconds(0.3);
    EXPECT_FALSE(rt.object("Thrower"));
}
