#include "engine/core/Reflect.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace PhysicsScene;

namespace {

class BreakListener : public MonoBehaviour {
public:
    float heardForce = 0.0f;
    void onJointBreak(float force) { heardForce = force; }
    static void reflect(Reflect<BreakListener>& r) { r.method("OnJointBreak", &BreakListener::onJointBreak); }
};

// A box one metre below a hinge to the world about Z, pushed sideways.
HingeJoint* hangFromHinge(Rigidbody* body) {
    auto* hinge = body->gameObject().addComponent<HingeJoint>();
    hinge->setAnchor({0.0f, 1.0f, 0.0f});
    hinge->setAxis(Vectors::forward);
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
    for (int i = 0; i < 120; ++i) {
        rt.stepFrames(1);
        EXPECT_NEAR(glm::length(body->transform().position() - pivot), 1.0f, 0.02f);
        EXPECT_NEAR(body->transform().position().z, 0.0f, 1e-3f);
        swing = std::max(swing, std::abs(hinge->angle()));
    }
    EXPECT_GT(swing, 20.0f);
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
    EXPECT_GT(swing, 8.0f);
    EXPECT_LT(swing, 12.0f);
}

TEST(Joint, ConfigurableDrivePutsTheConnectedAnchorAtTheTargetAlongTheFreeAxisOnly) {
    TestRuntime rt;
    Rigidbody* body = dynamicBox("Rider", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
    body->setUseGravity(false);
    auto* joint = body->gameObject().addComponent<ConfigurableJoint>();
    using Motion = ConfigurableJointMotion;
    joint->setXMotion(Motion::Locked);
    joint->setZMotion(Motion::Locked);
    joint->setAngularXMotion(Motion::Locked);
    joint->setAngularYMotion(Motion::Locked);
    joint->setAngularZMotion(Motion::Locked);
    joint->setYDrive({400.0f, 40.0f});
    joint->setTargetPosition({0.5f, 1.0f, 0.0f});
    rt.stepSeconds(3.0);
    // The world anchor sits one metre above the body's anchor: the body went down.
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(body->transform().position().x, 0.0f, 1e-3f);
}

TEST(Joint, HingeBreaksUnderMoreThanItsBreakForceAndTellsItsObject) {
    for (float breakForce : {50.0f, 5000.0f}) {
        TestRuntime rt;
        Rigidbody* body = dynamicBox("Lamp", {0.0f, 2.0f, 0.0f}, Vector3(0.4f));
        body->setMass(10.0f);  // hangs with about 100 N
        auto* listener = body->gameObject().addComponent<BreakListener>();
        Ref<HingeJoint> hinge = hangFromHinge(body);
        hinge->setBreakForce(breakForce);
        rt.stepSeconds(1.0);
        const bool weak = breakForce < 100.0f;
        EXPECT_EQ(!hinge, weak) << breakForce;
        EXPECT_EQ(listener->heardForce, weak ? breakForce : 0.0f) << breakForce;
        EXPECT_EQ(body->transform().position().y < 0.0f, weak) << breakForce;
    }
}
