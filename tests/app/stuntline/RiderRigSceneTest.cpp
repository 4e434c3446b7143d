// The shipped menu-ride bikes, thrown into the air: the rider's joints and the engine are forces inside the
// bike, so leaning back and forward moves the rider but never spins the whole bike, and the throttle and the
// brake pitch the frame only as much as they spin the rear wheel the other way.
#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A body's moment of inertia about Z from its own solid colliders.
float inertiaAboutZ(const Rigidbody& body) {
    for (const auto* box : body.gameObject().getComponents<BoxCollider>())
        if (!box->isTrigger()) {
            const Vector3 s = box->size();
            return body.mass() * (s.x * s.x + s.y * s.y) / 12.0f;
        }
    for (const auto* sphere : body.gameObject().getComponents<SphereCollider>())
        return 0.4f * body.mass() * sphere->radius() * sphere->radius();
    return 0.0f;
}

// Angular momentum about Z of all the bodies, about their common centre of mass.
float spinAboutCentre(const std::vector<Rigidbody*>& bodies) {
    float mass = 0.0f;
    Vector3 centre{0.0f}, velocity{0.0f};
    for (const Rigidbody* b : bodies) {
        mass += b->mass();
        centre += b->mass() * b->worldCenterOfMass();
        velocity += b->mass() * b->velocity();
    }
    centre /= mass;
    velocity /= mass;
    float spin = 0.0f;
    for (const Rigidbody* b : bodies) {
        const Vector3 r = b->worldCenterOfMass() - centre;
        const Vector3 v = b->velocity() - velocity;
        spin += inertiaAboutZ(*b) * b->angularVelocity().z + b->mass() * (r.x * v.y - r.y * v.x);
    }
    return spin;
}

// The bike of a shipped template at 200 m, every drag off.
std::vector<Rigidbody*> bikeInTheAir(TestRuntime& rt, const std::string& bikeName) {
    EXPECT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    rt.runtime().module<InputSystem>();
    std::string why;
    const GameObject* bikeTemplate = rt.runtime().module<PrefabLibrary>().load(bikeName, why);
    EXPECT_NE(bikeTemplate, nullptr) << why;
    if (!bikeTemplate) return {};
    GameObject* bike = Object::instantiate(*bikeTemplate, {0.0f, 200.0f, 0.0f}, Vectors::identity);
    std::vector<Rigidbody*> bodies = bike->getComponentsInChildren<Rigidbody>();
    for (Rigidbody* b : bodies) {
        b->setAngularDrag(0.0f);
        b->setDrag(0.0f);
    }
    return bodies;
}

}  // namespace

TEST(RiderRig, LeaningInFreeFlightKeepsTheBikeAndRidersAngularMomentum) {
    for (const char* bikeName : {"panel/bike_male_0", "panel/bike_female_3"}) {
        SCOPED_TRACE(bikeName);
        TestRuntime rt;
        std::vector<Rigidbody*> bodies = bikeInTheAir(rt, bikeName);
        ASSERT_EQ(bodies.size(), 14u) << "bike, forks, wheels, torso and two pieces to each limb";
        float worst = 0.0f;
        for (float lean : {-1.0f, 1.0f, 0.0f}) {
            Input::setVirtualAxis("Horizontal", lean);
            for (int frame = 0; frame < 60; ++frame) {
                rt.stepFrames(1);
                worst = std::max(worst, std::abs(spinAboutCentre(bodies)));
            }
        }
        Input::clearVirtualAxis("Horizontal");
        EXPECT_LT(worst, 1.0f) << "kg m2/s gained from nothing";
    }
}

TEST(RiderRig, ThrottleInTheAirLiftsTheNoseAndTheBrakeDropsItKeepingTheAngularMomentum) {
    TestRuntime rt;
    std::vector<Rigidbody*> bodies = bikeInTheAir(rt, "panel/bike_male_0");
    ASSERT_FALSE(bodies.empty());
    Rigidbody* frame = bodies.front();
    ASSERT_EQ(frame->gameObject().name(), "Body");
    float worst = 0.0f;
    const auto hold = [&](float throttle) {
        Input::setVirtualAxis("Vertical", throttle);
        for (int frame = 0; frame < 30; ++frame) {
            rt.stepFrames(1);
            worst = std::max(worst, std::abs(spinAboutCentre(bodies)));
        }
    };
    hold(1.0f);
    EXPECT_GT(frame->angularVelocity().z, 0.2f) << "the throttle lifts the nose";
    hold(-1.0f);
    EXPECT_LT(frame->angularVelocity().z, -0.2f) << "the brake drops it";
    Input::clearVirtualAxis("Vertical");
    EXPECT_LT(worst, 1.0f) << "kg m2/s gained from nothing";
}
