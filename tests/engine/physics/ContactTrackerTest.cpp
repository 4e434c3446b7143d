/*
 * Checks which objects hear about a touch and how often, by dropping bodies onto triggers and
 * floors and reading the ContactCounter components on both sides. Every test builds a scene inside
 * a fresh TestRuntime, attaches its counters before stepping so that the first enter is not
 * missed, and reads the tallies afterwards. The cases move from plain pairs to child colliders,
 * whose events must reach the child and the object that carries the body.
 */
#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace PhysicsScene;

namespace {

// A static trigger slab the ball falls through, each side with a counter.
struct TriggerGate {
    // The gate gets no Rigidbody and so stays put. Its top face is at y = 0.25 and the ball's
    // lowest point at 1.75, which leaves the ball 1.5 m clear, so the enter happens during the
    // steps.
    TriggerGate() {
        gate = box("Gate", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 4.0f});
        gate->getComponent<BoxCollider>()->setIsTrigger(true);
        gateCounter = gate->addComponent<ContactCounter>();
        ballBody = ball("Ball", {0.0f, 2.0f, 0.0f}, 0.25f);
        ballCounter = ballBody->gameObject().addComponent<ContactCounter>();
    }
    GameObject* gate;
    ContactCounter* gateCounter;
    Rigidbody* ballBody;
    ContactCounter* ballCounter;
};

}  // namespace

TEST(ContactTracker, BodyFallingThroughATriggerEntersOnceAndExitsOnceOnBothSides) {
    TestRuntime rt;
    TriggerGate scene;
    rt.stepSeconds(1.5);
    EXPECT_LT(scene.ballBody->transform().position().y, -2.0f);  // triggers do not collide
    for (ContactCounter* c : {scene.gateCounter, scene.ballCounter}) {
        EXPECT_EQ(c->triggerEnters, 1);
        EXPECT_EQ(c->triggerExits, 1);
        EXPECT_GT(c->triggerStays, 0);
        EXPECT_EQ(c->collisionEnters, 0);
    }
    EXPECT_EQ(scene.gateCounter->others, (std::vector<std::string>{"Ball"}));
}

TEST(ContactTracker, DisablingOrDestroyingAColliderWhileTouchingDeliversExit) {
    for (bool destroy : {false, true}) {
        TestRuntime rt;
        TriggerGate scene;
        scene.ballBody->setUseGravity(false);
        // Weightless at the centre of the slab, the ball goes on overlapping, so an exit can come
        // from the removed collider but not from falling through.
        scene.ballBody->transform().setPosition(Vector3(0.0f));
        rt.stepFrames(3);
        // An exit count means nothing unless the touch began, so the case stops here without it.
        ASSERT_EQ(scene.gateCounter->triggerEnters, 1);
        // Destroying the object takes the ball's own counter with it, which is why the checks
        // below read the gate's.
        if (destroy)
            Object::destroy(&scene.ballBody->gameObject());
        else
            scene.ballBody->getComponent<SphereCollider>()->setEnabled(false);
        rt.stepFrames(3);
        EXPECT_EQ(scene.gateCounter->triggerExits, 1) << destroy;
        EXPECT_EQ(scene.gateCounter->triggerEnters, 1) << destroy;
    }
}

TEST(ContactTracker, CollisionsReachEveryAliveBehaviourOnBothObjectsButNotDisabledOnes) {
    TestRuntime rt;
    GameObject* ground = floor();
    auto* groundCounter = ground->addComponent<ContactCounter>();
    // The crate's underside starts at y = 0.5 and needs about 0.3 s to land, well within the
    // second stepped.
    Rigidbody* body = dynamicBox("Crate", {0.0f, 1.0f, 0.0f});
    auto* awake = body->gameObject().addComponent<ContactCounter>();
    auto* disabled = body->gameObject().addComponent<ContactCounter>();
    disabled->setEnabled(false);
    rt.stepSeconds(1.0);
    EXPECT_EQ(awake->collisionEnters, 1);
    EXPECT_EQ(groundCounter->collisionEnters, 1);
    EXPECT_EQ(awake->others, (std::vector<std::string>{"Floor"}));
    EXPECT_GT(awake->lastNormal.y, 0.9f);  // towards the crate
    // Each side gets the normal that points towards itself, so the floor's is the crate's
    // reversed.
    EXPECT_LT(groundCounter->lastNormal.y, -0.9f);
    EXPECT_EQ(disabled->collisionEnters + disabled->collisionStays + disabled->collisionExits, 0);
}

TEST(ContactTracker, ChildColliderReportsToItsObjectAndToTheBodyObject) {
    TestRuntime rt;
    floor();
    Rigidbody* body = dynamicBox("Bike", {0.0f, 3.0f, 0.0f}, {1.0f, 0.2f, 1.0f});
    auto* bodyCounter = body->gameObject().addComponent<ContactCounter>();
    GameObject* wheel = rt.make("Foot");
    wheel->transform().setParent(&body->transform(), false);
    // The foot reaches 0.6 + 0.2 = 0.8 m below the body's origin and the box just 0.1 m, so the
    // foot lands first.
    wheel->transform().setLocalPosition({0.0f, -0.6f, 0.0f});
    wheel->addComponent<SphereCollider>()->setRadius(0.2f);
    auto* wheelCounter = wheel->addComponent<ContactCounter>();
    rt.stepSeconds(1.5);
    EXPECT_EQ(wheelCounter->collisionEnters, 1);
    // A lower bound, because the body may tip over on its single ball and touch the floor with its
    // own box too.
    EXPECT_GE(bodyCounter->collisionEnters, 1);
    EXPECT_EQ(wheelCounter->others, (std::vector<std::string>{"Floor"}));
}

TEST(ContactTracker, TriggerOnAFallingBodyMovesWithItAndReportsAlongsideItsSolidCollider) {
    TestRuntime rt;
    GameObject* ground = floor();
    auto* groundCounter = ground->addComponent<ContactCounter>();
    Rigidbody* body = dynamicBox("Bike", {0.0f, 3.0f, 0.0f}, {1.0f, 0.4f, 1.0f});
    auto* bodyCounter = body->gameObject().addComponent<ContactCounter>();
    GameObject* sensor = rt.make("Sensor");
    sensor->transform().setParent(&body->transform(), false);
    // The sensor's lowest point is 0.3 m below the origin and the box's 0.2 m, so the sensor dips
    // 0.1 m into the floor once the box rests. If it were solid, the body would stop at y = 0.3
    // instead.
    sensor->transform().setLocalPosition({0.0f, -0.2f, 0.0f});
    auto* sphere = sensor->addComponent<SphereCollider>();
    sphere->setRadius(0.1f);
    sphere->setIsTrigger(true);
    rt.stepSeconds(1.5);
    EXPECT_NEAR(body->transform().position().y, 0.2f, 0.03f);  // the trigger holds nothing up
    EXPECT_EQ(groundCounter->collisionEnters, 1);
    EXPECT_EQ(groundCounter->triggerEnters, 1);
    EXPECT_EQ(bodyCounter->collisionEnters, 1);
    EXPECT_EQ(bodyCounter->triggerEnters, 1);  // the sensor's rigid body hears it too
    // The sensor stays sunk in the floor at rest, so its touch has not ended.
    EXPECT_EQ(groundCounter->triggerExits, 0);
}
