/*
 * Hangs, drives and breaks joints, then checks the motion that results rather than the joint's
 * settings. The hinge tests share one pendulum, built by hangFromHinge, and watch it swing freely,
 * against limits and past its break force. The last test joins two weightily different balls in
 * free fall and sums their angular momentum after every frame, because forces inside the pair must
 * not change it. Most bounds are loose enough for solver error but far from the value a failing
 * joint would give.
 */
#include "engine/core/Reflect.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace PhysicsScene;

namespace {

class BreakListener : public MonoBehaviour {
public:
    float heardForce = 0.0f;
    void onJointBreak(float force) { heardForce = force; }
    // The method is registered under the string, with a capital O, and not under its C++ name, so
    // the two spellings differ on purpose of use: changing the string would cut the listener off
    // from the message.
    static void reflect(Reflect<BreakListener>& r) { r.method("OnJointBreak", &BreakListener::onJointBreak); }
};

// A box one metre below a hinge to the world about Z, pushed sideways.
HingeJoint* hangFromHinge(Rigidbody* body) {
    auto* hinge = body->gameObject().addComponent<HingeJoint>();
    // The anchor is in the body's own space, so a body at y = 2 turns about a pivot at y = 3.
    hinge->setAnchor({0.0f, 1.0f, 0.0f});
    hinge->setAxis(Vectors::forward);
    // At 2 m/s the body can rise about 0.2 m on its 1 m arm, a swing of roughly 37 degrees. That
    // is well beyond both the 20 degrees the free test asks for and the 10 degree limit.
    body->setVelocity({2.0f, 0.0f, 0.0f});
    return hinge;
}

}  // namespace

STUNTLINE_COMPONENT(BreakListener);

TEST(Joint, HingeHoldsTheBodyOnItsCircleAndRemovingItLetsGo) {
    TestRuntime rt;
    Rigidbody* body = dynamicBox("Lamp", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
    HingeJoint* hinge = hangFromHinge(body);
    const Vector3 pivot{0.0f, 3.0f, 0.0f};
    float swing = 0.0f;
    // Checked after each frame, since a joint that stretched in mid-swing could be back at its
    // length by the end.
    for (int i = 0; i < 120; ++i) {
        rt.stepFrames(1);
        EXPECT_NEAR(glm::length(body->transform().position() - pivot), 1.0f, 0.02f);
        EXPECT_NEAR(body->transform().position().z, 0.0f, 1e-3f);
        swing = std::max(swing, std::abs(hinge->angle()));
    }
    EXPECT_GT(swing, 20.0f);
    // With the hinge gone a second of falling covers about 4.9 m, which takes the body from around
    // y = 2 to well below -1.
    Object::destroy(hinge);
    rt.stepSeconds(1.0);
    EXPECT_LT(body->transform().position().y, -1.0f);
}

TEST(Joint, HingeLimitsBoundTheSwing) {
    TestRuntime rt;
    Rigidbody* body = dynamicBox("Lamp", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
    HingeJoint* hinge = hangFromHinge(body);
    hinge->setLimits({-10.0f, 10.0f});
    hinge->setUseLimits(true);
    float swing = 0.0f;
    for (int i = 0; i < 120; ++i) {
        rt.stepFrames(1);
        swing = std::max(swing, std::abs(hinge->angle()));
    }
    // The lower bound shows that the body swung up to its limit instead of being held still, and
    // the upper one leaves 2 degrees for overshoot.
    EXPECT_GT(swing, 8.0f);
    EXPECT_LT(swing, 12.0f);
}

TEST(Joint, ConfigurableDrivePutsTheConnectedAnchorAtTheTargetAlongTheFreeAxisOnly) {
    TestRuntime rt;
    Rigidbody* body = dynamicBox("Rider", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
    // Under gravity the spring would come to rest below its target, by the weight divided by its
    // stiffness.
    body->setUseGravity(false);
    auto* joint = body->gameObject().addComponent<ConfigurableJoint>();
    using Motion = ConfigurableJointMotion;
    joint->setXMotion(Motion::Locked);
    joint->setZMotion(Motion::Locked);
    joint->setAngularXMotion(Motion::Locked);
    joint->setAngularYMotion(Motion::Locked);
    joint->setAngularZMotion(Motion::Locked);
    joint->setYDrive({400.0f, 40.0f});
    // The 0.5 along X must have no effect, because that axis is locked. The 1.0 along Y takes the
    // body from y = 2 to y = 1.
    joint->setTargetPosition({0.5f, 1.0f, 0.0f});
    rt.stepSeconds(3.0);
    // The world anchor sits one metre above the body's anchor: the body went down.
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(body->transform().position().x, 0.0f, 1e-3f);
}

TEST(Joint, HingeBreaksUnderMoreThanItsBreakForceAndTellsItsObject) {
    // One force lies below the load on the hinge and one far above it. The swing adds at most
    // about 10 * 2 * 2 / 1 = 40 N to the weight, so 5000 N holds.
    for (float breakForce : {50.0f, 5000.0f}) {
        TestRuntime rt;
        Rigidbody* body = dynamicBox("Lamp", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
        body->setMass(10.0f);  // hangs with about 100 N
        auto* listener = body->gameObject().addComponent<BreakListener>();
        // A Ref tests as null once the joint is destroyed, which a plain pointer could not tell.
        Ref<HingeJoint> hinge = hangFromHinge(body);
        hinge->setBreakForce(breakForce);
        rt.stepSeconds(1.0);
        const bool weak = breakForce < 100.0f;
        EXPECT_EQ(!hinge, weak) << breakForce;
        // The listener is expected to hear the break force that was set, not the load at the
        // moment of breaking.
        EXPECT_EQ(listener->heardForce, weak ? breakForce : 0.0f) << breakForce;
        EXPECT_EQ(body->transform().position().y < 0.0f, weak) << breakForce;
    }
}

namespace {

constexpr int sidePlane = 8 | 16 | 32;  // keep Z, turn about Z only, as the side-view bikes do

// Both drags are zero because drag acts from outside the pair: it would drain angular momentum and
// could hide a gain made by the joint.
Rigidbody* freeBall(const std::string& name, const Vector3& position, float radius, float mass) {
    Rigidbody* b = ball(name, position, radius);
    b->setMass(mass);
    b->setAngularDrag(0.0f);
    b->setDrag(0.0f);
    b->setConstraints(sidePlane);
    return b;
}

// Angular momentum about Z of solid balls, about their common centre of mass.
float spinAboutCentre(const std::vector<std::pair<Rigidbody*, float>>& balls) {
    float mass = 0.0f;
    Vector3 centre{0.0f}, velocity{0.0f};
    for (auto [b, radius] : balls) {
        mass += b->mass();
        centre += b->mass() * b->worldCenterOfMass();
        velocity += b->mass() * b->velocity();
    }
    centre /= mass;
    velocity /= mass;
    float spin = 0.0f;
    for (auto [b, radius] : balls) {
        const Vector3 r = b->worldCenterOfMass() - centre;
        // Taking off the common velocity cancels the speed of the fall, which both balls share.
        const Vector3 v = b->velocity() - velocity;
        spin += 0.4f * b->mass() * radius * radius * b->angularVelocity().z + b->mass() * (r.x * v.y - r.y * v.x);
    }
    return spin;
}

}  // namespace

// Joints are forces between the bodies they join: whatever their drives do, two joined bodies falling free
// keep the angular momentum they started with.
TEST(Joint, DrivenJointsInFreeFlightKeepTheirAngularMomentum) {
    enum class Kind { UnevenLinearDrives, MotorisedHinge };
    for (Kind kind : {Kind::UnevenLinearDrives, Kind::MotorisedHinge}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestRuntime rt;
        Rigidbody* bike = freeBall("Bike", {0.0f, 20.0f, 0.0f}, 0.4f, 30.0f);
        // The centres are about 0.68 m apart and the radii add up to 0.65, so the balls start just
        // clear of each other.
        Rigidbody* rider = freeBall("Rider", {-0.2f, 20.65f, 0.0f}, 0.25f, 12.0f);
        if (kind == Kind::UnevenLinearDrives) {
            auto* hips = rider->gameObject().addComponent<ConfigurableJoint>();
            hips->setConnectedBody(bike);
            hips->setXMotion(ConfigurableJointMotion::Free);
            hips->setYMotion(ConfigurableJointMotion::Free);
            hips->setZMotion(ConfigurableJointMotion::Locked);
            hips->setAngularXMotion(ConfigurableJointMotion::Locked);
            hips->setAngularYMotion(ConfigurableJointMotion::Locked);
            hips->setAngularZMotion(ConfigurableJointMotion::Locked);
            // With unequal springs the drive's force does not in general point along the line
            // between the balls. It then has a turning effect on the pair, which the joint must
            // balance on the two bodies.
            hips->setXDrive({6000.0f, 300.0f, 1e9f});
            hips->setYDrive({12000.0f, 400.0f, 1e9f});
            hips->setTargetPosition({0.25f, 0.1f, 0.0f});
        } else {
            auto* hinge = rider->gameObject().addComponent<HingeJoint>();
            hinge->setConnectedBody(bike);
            hinge->setAnchor({0.0f, -0.3f, 0.0f});
            hinge->setAxis(Vectors::forward);
            hinge->setUseMotor(true);
            hinge->setMotor({360.0f, 50.0f, false});
        }
        const std::vector<std::pair<Rigidbody*, float>> balls{{bike, 0.4f}, {rider, 0.25f}};
        // Both balls start at rest, so the momentum to keep is zero and the largest size seen is
        // the error itself.
        float worst = 0.0f;
        for (int frame = 0; frame < 180; ++frame) {
            rt.stepFrames(1);
            worst = std::max(worst, std::abs(spinAboutCentre(balls)));
        }
        EXPECT_LT(worst, 0.5f) << "kg m2/s gained from nothing";
    }
}
