/*
 * Drops, pushes and carries rigid bodies, then compares where they end up with values worked out
 * from their shapes, masses and step times. Resting tests check height and speed together, because
 * a body passing through the right height would satisfy the first alone. Tests of forces turn
 * gravity off so that the velocity comes from the force under test. The final test moves its
 * supports by script and expects the bodies on them to follow.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace PhysicsScene;

// How a body's colliders are laid out: on its own object, scaled, or on a child.
TEST(Rigidbody, FallingBoxComesToRestOnTheFloorWithItsCollidersWhereverTheyAre) {
    // The collider keeps its default size, a cube 1 m wide. Half of it gives 0.5, the scale of 2
    // doubles that to 1.0, and the child's 1 m offset adds to it for 1.5.
    struct Case {
        const char* name;
        Vector3 scale;
        bool onChild;
        float restingY;  // of the body's object
    } cases[] = {
        {"plain", Vector3(1.0f), false, 0.5f},
        {"scaled", Vector3(2.0f), false, 1.0f},
        {"child", Vector3(1.0f), true, 1.5f},  // the child box hangs 1 m below the body's origin
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        floor();
        GameObject* body = rt.make("Body");
        body->transform().setPosition({0.0f, 4.0f, 0.0f});
        body->transform().setLocalScale(c.scale);
        GameObject* shapeHolder = body;
        if (c.onChild) {
            shapeHolder = rt.make("Shape");
            shapeHolder->transform().setParent(&body->transform(), false);
            shapeHolder->transform().setLocalPosition({0.0f, -1.0f, 0.0f});
        }
        shapeHolder->addComponent<BoxCollider>();
        // The counter sits on the body's object, so in the child case it hears of contacts made by
        // a collider on another object.
        auto* counter = body->addComponent<ContactCounter>();
        Rigidbody* rb = body->addComponent<Rigidbody>();
        rt.stepSeconds(3.0);
        EXPECT_NEAR(body->transform().position().y, c.restingY, 0.03f) << c.name;
        EXPECT_LT(glm::length(rb->velocity()), 0.05f) << c.name;
        // One enter and no exit means that the box did not bounce clear of the floor or lose
        // contact while settling.
        EXPECT_EQ(counter->collisionEnters, 1) << c.name;
        EXPECT_EQ(counter->collisionExits, 0) << c.name;
        EXPECT_GT(counter->collisionStays, 10) << c.name;
    }
}

TEST(Rigidbody, Constraints104KeepTheBodyInItsPlaneAndUprightWhileItMoves) {
    TestRuntime rt;
    floor();
    // Turned so that its own X axis, the one it may still turn about, points along world -Z.
    Rigidbody* rb = dynamicBox("Body", {0.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 2.0f});
    // The yaw also turns the body's own Z, its 2 m long side, along world X, the way it is pushed.
    rb->transform().setRotation(Rotation::euler(0.0f, 90.0f, 0.0f));
    // Together the three flags make the 104 of the test's name, and they leave out
    // FreezeRotationX.
    rb->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationY |
                       RigidbodyConstraints::FreezeRotationZ);
    rt.stepFrames(2);
    for (int i = 0; i < 60; ++i) {
        // The push has a part along the frozen Z, acts away from the centre of mass and comes with
        // a torque about all three axes, so every frozen direction is loaded.
        rb->addForceAtPosition({30.0f, 5.0f, 40.0f}, rb->worldCenterOfMass() + Vector3(0.8f, 0.3f, 0.4f));
        rb->addTorque({20.0f, 20.0f, 30.0f});
        rt.stepFrames(1);
    }
    const Transform& t = rb->transform();
    EXPECT_GT(t.position().x, 1.0f);
    // The position along Z may differ from its start by no more than float rounding.
    EXPECT_FLOAT_EQ(t.position().z, 3.0f);
    // A margin of 1e-4 on the cosine lets the axis lean by about 0.8 degrees at most.
    EXPECT_NEAR(glm::dot(t.right(), Vector3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f);
    EXPECT_GT(Rotation::angle(t.rotation(), Rotation::euler(0.0f, 90.0f, 0.0f)), 5.0f);  // it did pitch
}

TEST(Rigidbody, ExplosionPushesTheBodyAwayAndUpAndFadesWithDistance) {
    TestRuntime rt;
    // The bodies are 2, 6 and 20 m from a blast that reaches 10 m, so the third must not move at
    // all.
    Rigidbody* near = dynamicBox("Near", {2.0f, 0.0f, 0.0f});
    Rigidbody* far = dynamicBox("Far", {-6.0f, 0.0f, 0.0f});
    Rigidbody* outside = dynamicBox("Outside", {0.0f, 0.0f, 20.0f});
    for (Rigidbody* rb : {near, far, outside}) rb->setUseGravity(false);
    for (Rigidbody* rb : {near, far, outside})
        rb->addExplosionForce(100.0f, Vector3(0.0f), 10.0f, 1.0f, ForceMode::Impulse);
    rt.stepFrames(2);
    EXPECT_GT(near->velocity().x, 0.0f);
    // The bodies are level with the blast's centre, so upward speed can come only from the upwards
    // modifier of 1.
    EXPECT_GT(near->velocity().y, 0.0f);
    EXPECT_LT(far->velocity().x, 0.0f);
    EXPECT_GT(glm::length(near->velocity()), glm::length(far->velocity()));
    EXPECT_EQ(outside->velocity(), Vector3(0.0f));
}

TEST(Rigidbody, ForceModesScaleByMassAndTimeAsDocumented) {
    // With 2 kg and a step of 0.02 s, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves out
    // the mass for 0.2. Impulse leaves out the time for 10 / 2 = 5, and VelocityChange leaves out
    // both.
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of a 10 along X on 2 kg
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        TestRuntime rt;
        Rigidbody* rb = dynamicBox("Body", Vector3(0.0f));
        rb->setUseGravity(false);
        rb->setMass(2.0f);
        // The world is stepped directly because the expected values count on exactly one step of a
        // known length.
        PhysicsWorld& world = rt.runtime().module<PhysicsWorld>();
        world.fixedStep(0.02f);
        rb->addForce({10.0f, 0.0f, 0.0f}, c.mode);
        world.fixedStep(0.02f);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // No force is added before this step. One that lingered would double the result, from 0.1
        // to 0.2 for Force.
        world.fixedStep(0.02f);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << "forces last one step";
    }
}

TEST(Rigidbody, EveryShapeRestsOnAStaticMeshAtItsSize) {
    // The resting height is the distance from the object's origin down to the shape's lowest
    // point. The upright capsule gives 1.6 / 2 = 0.8, the lying one its radius, and the lowered
    // box 0.5 + 0.2 = 0.7.
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*add)(GameObject&);
        float restingY;
    } cases[] = {
        {"sphere", [](GameObject& o) { o.addComponent<SphereCollider>()->setRadius(0.3f); }, 0.3f},
        {"capsule along Y", [](GameObject& o) { o.addComponent<CapsuleCollider>()->setHeight(1.6f); }, 0.8f},
        {"capsule along X",
         [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->setDirection(0);
             c->setRadius(0.25f);
         },
         0.25f},
        {"box off centre",
         [](GameObject& o) {
             auto* b = o.addComponent<BoxCollider>();
             b->setSize({1.0f, 0.4f, 1.0f});
             b->setCenter({0.0f, -0.5f, 0.0f});
         },
         0.7f},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        GameObject* ground = rt.make("Ground");
        // Two triangles make a square of 10 m at y = 0. Both are wound the same way round, and a
        // change to the corners or indices has to keep that.
        ground->addComponent<MeshCollider>()->setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                      {0, 2, 1, 0, 3, 2});
        GameObject* o = rt.make("Body");
        o->transform().setPosition({0.0f, 2.0f, 0.0f});
        c.add(*o);
        Rigidbody* rb = o->addComponent<Rigidbody>();
        rt.stepSeconds(2.5);
        EXPECT_NEAR(o->transform().position().y, c.restingY, 0.03f) << c.name;
        EXPECT_LT(glm::length(rb->velocity()), 0.05f) << c.name;
    }
}

TEST(Rigidbody, ScriptMovesOfStaticAndKinematicCollidersArePushedIntoTheStep) {
    TestRuntime rt;
    // The shelf's top is at y = 0 and the crate starts with its underside there, so it can settle
    // and fall asleep. The lift and its rider are laid out in the same way.
    GameObject* shelf = box("Shelf", {0.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    Rigidbody* crate = dynamicBox("Crate", {0.0f, 0.5f, 0.0f});
    Rigidbody* lift = dynamicBox("Lift", {5.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    lift->setIsKinematic(true);
    Rigidbody* rider = dynamicBox("Rider", {5.0f, 0.5f, 0.0f});
    rt.stepSeconds(3.0);
    ASSERT_TRUE(crate->isSleeping());  // moving the shelf must wake it
    // The shelf goes down by 3 m, so its top is at -3 and the crate should come to rest at -2.5.
    shelf->transform().setPosition({0.0f, -3.5f, 0.0f});
    for (int i = 0; i < 60; ++i) {
        // Each target is taken from the lift's current position and not from a running total, so
        // 60 * 0.02 = 1.2 m is the intended maximum. The check below asks for a rise of 0.7 m,
        // from -0.5 to 0.2.
        lift->movePosition(lift->position() + Vector3(0.0f, 0.02f, 0.0f));
        rt.stepFrames(1);
    }
    EXPECT_NEAR(crate->transform().position().y, -2.5f, 0.05f);  // followed the shelf down
    EXPECT_GT(lift->position().y, 0.2f);
    EXPECT_NEAR(rider->transform().position().y, lift->position().y + 1.0f, 0.05f);
    EXPECT_EQ(shelf->getComponent<Collider>()->bounds().center, Vector3(0.0f, -3.5f, 0.0f));
}
