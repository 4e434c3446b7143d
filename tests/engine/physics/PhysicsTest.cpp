/*
 * Casts rays along +X from the origin and compares what they hit with distances worked out from
 * the boxes' near faces. The first two tests share a row of boxes and vary the layers, the trigger
 * setting and the ray's length. The last one keeps a single wall and changes it between queries
 * without stepping, to show that a query takes in changes made since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace PhysicsScene;

namespace {

// Three boxes in a row along +X: a near one (layer 8), a trigger, and a far one on a body's child.
struct Row {
    Row() {
        near = box("Near", {5.0f, 0.0f, 0.0f}, Vector3(1.0f));
        near->setLayer(8);
        trigger = box("Trigger", {3.0f, 0.0f, 0.0f}, Vector3(1.0f));
        trigger->getComponent<Collider>()->setIsTrigger(true);
        bodyObject = GameObject::create("Body");
        bodyObject->transform().setPosition({10.0f, 0.0f, 0.0f});
        // Without gravity the body and its child stay in the ray's path when a frame is stepped.
        bodyObject->addComponent<Rigidbody>()->setUseGravity(false);
        far = box("Far", {12.0f, 0.0f, 0.0f}, Vector3(2.0f));
        // Far keeps its world place when it is parented, so it sits 2 m along the body's X and
        // still shows its near face at 12 - 1 = 11.
        far->transform().setParent(&bodyObject->transform());
    }
    GameObject* near;
    GameObject* trigger;
    GameObject* far;
    GameObject* bodyObject;
};

}  // namespace

TEST(Physics, RaycastFindsTheNearestAcceptedColliderAtItsDistance) {
    // Each case takes away the nearest box left by the one before. The trigger's face is at 3 -
    // 0.5 = 2.5, Near's at 5 - 0.5 = 4.5 and Far's at 11.
    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        const char* hit;
        float distance;
    } cases[] = {
        {"everything", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Trigger", 2.5f},
        {"no triggers", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Near", 4.5f},
        {"mask without layer 8", ~(1 << 8), QueryTriggerInteraction::Ignore, "Far", 11.0f},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        Row row;
        rt.stepFrames(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit, 100.0f, c.mask, c.triggers)) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // The ray starts at the origin and runs along X, so the hit point's x equals the distance,
        // and the face that was hit looks back along -X.
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.name;
    }
}

TEST(Physics, RaycastReportsTheBodyOfAChildColliderAndStopsAtItsLength) {
    TestRuntime rt;
    Row row;
    row.near->setLayer(LayerMask::nameToLayer("Ignore Raycast"));  // left out by default
    row.trigger->setActive(false);
    RaycastHit hit;
    // No frame has been stepped since the row was built, so the query itself must take in the new
    // colliders and their settings.
    ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    EXPECT_EQ(hit.rigidbody, row.bodyObject->getComponent<Rigidbody>());
    // The collider is Far's, but the hit's transform belongs to the object that carries the body.
    EXPECT_EQ(hit.transform, &row.bodyObject->transform());
    // The ray ends 0.1 m short of Far's face at 11.
    EXPECT_FALSE(Physics::raycast(Vector3(0.0f), Vectors::right, 10.9f));
    // AllLayers brings Near back in, while the inactive trigger stays out: two hits are left of
    // the three boxes.
    EXPECT_EQ(Physics::raycastAll(Vector3(0.0f), Vectors::right, 100.0f, Physics::AllLayers).size(), 2u);
}

// The world stands still between queries until something in it moves, grows or changes layer.
TEST(Physics, RaycastsSeeWhatMovedReshapedOrChangedLayerSinceTheLastStep) {
    TestRuntime rt;
    GameObject* wall = PhysicsScene::box("Wall", {5.0f, 0.0f, 0.0f}, Vector3(1.0f));
    // The wall is already known to the world before the changes start, so each later result
    // depends on a change being noticed.
    rt.stepFrames(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    wall->transform().setPosition({8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f) << "a move shows in the same frame";

    rt.stepFrames(1);
    // The wall is centred at x = 8 and now reaches 1.5 m to each side, which puts its near face at
    // 6.5.
    wall->getComponent<BoxCollider>()->setSize({3.0f, 1.0f, 1.0f});
    ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f) << "so does a new size";

    rt.stepFrames(1);
    wall->setLayer(LayerMask::nameToLayer("Water"));
    EXPECT_FALSE(Physics::raycast(Vector3(0.0f), Vectors::right, 100.0f, LayerMask::getMask({"Default"})))
        << "and a new layer";

    wall->setLayer(0);
    GameObject* holder = rt.make("Holder");
    // The wall keeps its place at x = 8 under the new parent. Moving the parent by 2 m then puts
    // the near face at 10 - 1.5 = 8.5, although the wall's own local position has not changed.
    wall->transform().setParent(&holder->transform());
    rt.stepFrames(1);
    holder->transform().setPosition({2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Physics::raycast(Vector3(0.0f), Vectors::right, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f) << "and a move of a parent";
}
