/*
 * Puts a tagged rider inside a trigger carrying Thrower and reads the ball's velocity, with a
 * fresh runtime for each tag.
 */
#include "engine/physics/Rigidbody.h"
#include "game/ride/Thrower.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

TEST(Thrower, ARiderTagContainingPlayerSendsTheBallAlongMinusZ) {
    struct Case {
        const char* tag;
        bool thrown;
    } cases[] = {{"Player", true}, {"PlayerBody", true}, {"Ground", false}};
    for (const Case& c : cases) {
        TestRuntime rt;
        auto* trap = box("Trap", "Untagged", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, true)->addComponent<Thrower>();
        // The ball is far from the trap and has no gravity, so a velocity can come only from the
        // throw.
        trap->BallRigidBody = ball("Ball", {0.0f, 10.0f, 20.0f});
        trap->BallRigidBody->setMass(100.0f);
        trap->BallRigidBody->setUseGravity(false);
        GameObject* rider = box("Rider", c.tag, {0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        rider->addComponent<Rigidbody>()->setUseGravity(false);
        rt.stepFrames(3);
        const Vector3 v = trap->BallRigidBody->velocity();
        // "PlayerBody" throws as well, because the tag need only contain "Player". "Ground" leaves
        // the ball at rest.
        EXPECT_NEAR(v.z, c.thrown ? -15.0f : 0.0f, 1e-3f) << c.tag;
        EXPECT_NEAR(v.x, 0.0f, 1e-4f) << c.tag;
    }
}
