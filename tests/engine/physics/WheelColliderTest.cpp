/*
 * Puts a two-wheeled body on a 10 degree slope and checks that its suspension carries it, its
 * motor moves it uphill and its brakes hold it. The fixture builds the slope, the body and then
 * the wheels as children of the body, and each test sets the torques and steps the time. Heights
 * are measured square to the slope, so the same figure holds wherever the body has rolled to. The
 * counter on the body shows whether its frame hit the ground.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/math/Rotation.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PhysicsScene;

namespace {

constexpr float slopeDegrees = 10.0f;

// A two-wheeled body on a slope rising along +X, set up as the game's bikes are: turned so that its own X
// axis points along world -Z, constrained to the XY plane (104), nose up the slope.
class WheeledBodyOnSlope : public ::testing::Test {
protected:
    void SetUp() override {
        const Quaternion tilt = Rotation::angleAxis(slopeDegrees, Vectors::forward);
        GameObject* slope = box("Slope", Vector3(0.0f), {80.0f, 1.0f, 6.0f});
        slope->transform().setRotation(tilt);
        bike = rt.make("Bike");
        // The yaw is applied first and the slope's tilt after it, which points the body's own Z up
        // the slope. At 0.72 m above the surface it starts 0.02 m over its resting height, so it
        // has little to settle.
        bike->transform().setPositionAndRotation(surfaceAt(0.0f) + tilt * Vector3(0.0f, 0.72f, 0.0f),
                                                 tilt * Rotation::euler(0.0f, 90.0f, 0.0f));
        // The box reaches 0.15 m below the origin and the body rides at about 0.7 m, so a
        // collision would mean that the suspension had given way.
        bike->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 1.4f});
        counter = bike->addComponent<ContactCounter>();
        body = bike->addComponent<Rigidbody>();
        body->setMass(100.0f);
        body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationY |
                             RigidbodyConstraints::FreezeRotationZ);
        rear = wheel("Rear", -0.6f);
        front = wheel("Front", 0.6f);
    }

    // The body's own Z runs uphill, so a negative z puts the wheel at the rear, on the downhill
    // side.
    WheelCollider* wheel(const char* name, float z) {
        GameObject* o = rt.make(name);
        o->transform().setParent(&bike->transform(), false);
        o->transform().setLocalPosition({0.0f, -0.3f, z});
        auto* w = o->addComponent<WheelCollider>();
        w->setRadius(0.3f);
        w->setSuspensionDistance(0.2f);
        w->setSuspensionSpring({20000.0f, 2000.0f, 0.5f});
        return w;
    }

    // The slope's top face above world x.
    static Vector3 surfaceAt(float x) {
        const float t = slopeDegrees * 3.14159265f / 180.0f;
        // The slab is 1 m thick and turns about its centre at the world origin, so its top lies
        // 0.5 m out along the tilted normal. Measured straight up that is 0.5 / cos(10 degrees),
        // about 0.508 at x = 0.
        return {x, x * std::tan(t) + 0.5f / std::cos(t), 0.0f};
    }
    // The vertical gap times the cosine gives the distance square to the surface: a gap of 0.731 m
    // comes out as 0.72.
    float heightAboveSlope() const {
        const Vector3 p = bike->transform().position();
        return (p.y - surfaceAt(p.x).y) * std::cos(slopeDegrees * 3.14159265f / 180.0f);
    }
    void brakes(float torque) {
        rear->setBrakeTorque(torque);
        front->setBrakeTorque(torque);
    }

    TestRuntime rt;
    GameObject* bike = nullptr;
    ContactCounter* counter = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* rear = nullptr;
    WheelCollider* front = nullptr;
};

}  // namespace

TEST_F(WheeledBodyOnSlope, StandsOnItsSuspensionHeldByTheBrakes) {
    brakes(600.0f);
    rt.stepSeconds(2.0);
    // The position is taken after two seconds of settling, so the third second measures creep
    // alone.
    const Vector3 settled = bike->transform().position();
    rt.stepSeconds(1.0);
    EXPECT_TRUE(rear->isGrounded());
    EXPECT_TRUE(front->isGrounded());
    EXPECT_EQ(counter->collisionEnters, 0);  // only the tyres touch the slope
    // Half of the 0.2 m travel compressed at rest: the frame rides 0.3 + 0.1 + 0.3 m above the ground.
    EXPECT_NEAR(heightAboveSlope(), 0.7f, 0.03f);
    EXPECT_LT(glm::length(bike->transform().position() - settled), 0.02f);
    // Together the springs carry the weight's share across the slope.
    WheelHit rearHit, frontHit;
    ASSERT_TRUE(rear->getGroundHit(rearHit));
    ASSERT_TRUE(front->getGroundHit(frontHit));
    EXPECT_EQ(rearHit.collider->gameObject().name(), "Slope");
    // The expected sum is about 966 N. The rest of the weight pulls along the slope and is left to
    // the brakes.
    EXPECT_NEAR(rearHit.force + frontHit.force, 100.0f * 9.81f * std::cos(slopeDegrees * 3.14159265f / 180.0f), 20.0f);
}

TEST_F(WheeledBodyOnSlope, ClimbsUnderMotorTorqueAndStopsUnderBrakeTorque) {
    // Settling under the brakes first keeps the body from rolling back before the start is
    // recorded.
    brakes(600.0f);
    rt.stepSeconds(1.0);
    const Vector3 start = bike->transform().position();
    brakes(0.0f);
    // At a radius of 0.3 m the torque pushes with about 333 N, against some 170 N of weight along
    // the slope. What is left speeds 100 kg up by roughly 1.6 m/s2, enough for about 3 m in two
    // seconds.
    rear->setMotorTorque(100.0f);
    rt.stepSeconds(2.0);
    const Vector3 climbed = bike->transform().position();
    EXPECT_GT(climbed.x - start.x, 1.0f);
    EXPECT_GT(climbed.y, start.y);
    EXPECT_GT(rear->rpm(), 10.0f);
    EXPECT_TRUE(front->isGrounded());
    EXPECT_NEAR(heightAboveSlope(), 0.7f, 0.05f);

    rear->setMotorTorque(0.0f);
    brakes(600.0f);
    rt.stepSeconds(1.5);
    const Vector3 stopped = bike->transform().position();
    rt.stepSeconds(1.0);
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    EXPECT_LT(glm::length(bike->transform().position() - stopped), 0.02f);
    EXPECT_EQ(counter->collisionEnters, 0);
}

TEST_F(WheeledBodyOnSlope, RollsBackWithoutBrakesAndTheVisibleWheelTurnsWithIt) {
    // Neither brake nor motor torque is set, so the weight pulls the body downhill towards -X and
    // the wheels turn backwards, which gives a negative rpm.
    rt.stepSeconds(1.5);
    EXPECT_LT(bike->transform().position().x, -0.3f);
    EXPECT_LT(rear->rpm(), -1.0f);
    Vector3 position;
    Quaternion rotation;
    rear->getWorldPose(position, rotation);
    // The wheel object's own transform stays at the top of the travel, while the pose gives the
    // wheel's centre on its suspension.
    const Vector3 top = rear->transform().position();
    // Hanging below the top of its travel, rolled about its axle only.
    EXPECT_GT(glm::dot(top - position, rear->transform().up()), 0.05f);
    // Rolling leaves the axle's direction alone, so the two right axes agree however far the wheel
    // has turned.
    EXPECT_NEAR(glm::dot(rotation * Vectors::right, rear->transform().right()), 1.0f, 1e-4f);
}
