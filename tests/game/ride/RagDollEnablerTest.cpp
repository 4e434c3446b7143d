/*
 * Wakes a three-body ragdoll and follows its constraints through the hold, the release and a
 * second wake.
 */
#include "engine/physics/Rigidbody.h"
#include "game/ride/RagDollEnabler.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using RideScene::child;

TEST(RagDollEnabler, HoldsTheBodiesStillForThreeSecondsAfterTheFirstWakeWithCollisionsOff) {
    TestRuntime rt;
    GameObject* ragdoll = rt.make("Ragdoll");
    // Kept inactive while it is put together, so the first wake happens at the setActive below
    // with the child bodies already attached.
    ragdoll->setActive(false);
    std::vector<Rigidbody*> bodies{ragdoll->addComponent<Rigidbody>()};
    for (const char* name : {"Hips", "Torso"}) bodies.push_back(child(ragdoll, name)->addComponent<Rigidbody>());
    ragdoll->addComponent<RagDollEnabler>();
    for (Rigidbody* b : bodies) b->setUseGravity(false);

    ragdoll->setActive(true);
    for (Rigidbody* b : bodies) {
        EXPECT_EQ(b->constraints(), 126);
        EXPECT_FALSE(b->detectCollisions());
    }
    rt.stepSeconds(2.9);
    EXPECT_EQ(bodies[2]->constraints(), 126);
    // The two steps add up to 3.1 seconds, with 2.9 still held, which places the release around
    // the three-second mark.
    rt.stepSeconds(0.2);
    for (Rigidbody* b : bodies) {
        EXPECT_EQ(b->constraints(), RigidbodyConstraints::None);
        EXPECT_FALSE(b->detectCollisions()) << "released bones only fall";
    }

    ragdoll->setActive(false);
    ragdoll->setActive(true);
    // Read right after the wake, with no frame between, because the first wake set its constraints
    // just as immediately.
    EXPECT_EQ(bodies[1]->constraints(), RigidbodyConstraints::None) << "a later wake repeats nothing";
}
