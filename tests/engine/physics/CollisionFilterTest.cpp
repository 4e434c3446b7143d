/*
 * Checks that ignoring a pair of colliders or a pair of layers lets bodies pass through each
 * other, and that this can be undone and does not outlive the runtime. The falling tests put a box
 * above or on a floor, step simulated time, then read the box's height and its contact counts.
 * Each test builds a runtime before it touches layers or bodies.
 */
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace PhysicsScene;

TEST(CollisionFilter, IgnoredPairsAndIgnoredLayerPairsPassThroughEachOther) {
    enum class Ignore { Nothing, ThePair, TheLayers, TheLayersThenNotAgain };
    struct Case {
        const char* name;
        Ignore ignore;
        bool falls;
    } cases[] = {{"nothing", Ignore::Nothing, false},
                 {"pair", Ignore::ThePair, true},
                 {"layers", Ignore::TheLayers, true},
                 {"layers restored", Ignore::TheLayersThenNotAgain, false}};
    for (const Case& c : cases) {
        // A new runtime for each case keeps an ignored pair from reaching the next one.
        TestRuntime rt;
        Physics::defineLayer(8, "Bike");
        Physics::defineLayer(9, "Ground");
        GameObject* ground = floor();
        ground->setLayer(LayerMask::nameToLayer("Ground"));
        Rigidbody* crate = dynamicBox("Crate", {0.0f, 1.0f, 0.0f});
        crate->gameObject().setLayer(LayerMask::nameToLayer("Bike"));
        auto* counter = crate->gameObject().addComponent<ContactCounter>();
        if (c.ignore == Ignore::ThePair)
            Physics::ignoreCollision(ground->getComponent<Collider>(), crate->getComponent<Collider>());
        if (c.ignore == Ignore::TheLayers || c.ignore == Ignore::TheLayersThenNotAgain)
            Physics::ignoreLayerCollision(8, 9);
        // Passing false turns collisions between the two layers back on, so the crate must land
        // again.
        if (c.ignore == Ignore::TheLayersThenNotAgain) Physics::ignoreLayerCollision(8, 9, false);
        rt.stepSeconds(1.0);
        // A crate resting on the floor stays above -1, so a lower one has gone through it.
        EXPECT_EQ(crate->transform().position().y < -1.0f, c.falls) << c.name;
        EXPECT_EQ(counter->collisionEnters, c.falls ? 0 : 1) << c.name;
    }
}

TEST(CollisionFilter, IgnoringWhileTouchingEndsTheContact) {
    TestRuntime rt;
    GameObject* ground = floor();
    Rigidbody* crate = dynamicBox("Crate", {0.0f, 0.5f, 0.0f});
    auto* counter = crate->gameObject().addComponent<ContactCounter>();
    rt.stepSeconds(0.5);
    // The contact has to exist first, or the exit counted at the end would prove nothing.
    ASSERT_EQ(counter->collisionEnters, 1);
    Physics::ignoreCollision(ground->getComponent<Collider>(), crate->getComponent<Collider>());
    EXPECT_TRUE(Physics::getIgnoreCollision(ground->getComponent<Collider>(), crate->getComponent<Collider>()));
    rt.stepSeconds(1.0);
    EXPECT_LT(crate->transform().position().y, -1.0f);
    EXPECT_EQ(counter->collisionExits, 1);
}

TEST(CollisionFilter, LayerNamesAndTheMatrixAreSymmetricAndStartClean) {
    {
        TestRuntime rt;
        Physics::defineLayer(8, "Bike");
        Physics::ignoreLayerCollision(8, 0);
        // Set as (8, 0) and read as (0, 8), so the order of the layers must not matter.
        EXPECT_TRUE(Physics::getIgnoreLayerCollision(0, 8));
        EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
        EXPECT_EQ(LayerMask::layerToName(8), "Bike");
        // Layer 0 gives bit 0 and layer 8 gives bit 8: 1 | 256 = 257.
        EXPECT_EQ(LayerMask::getMask({"Default", "Bike"}), 1 | 1 << 8);
    }
    // The block above has already ended the first runtime, so its ignored pair must not show up
    // here.
    TestRuntime fresh;
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 8));
}
