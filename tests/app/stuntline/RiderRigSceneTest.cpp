// The shipped menu-ride bikes, thrown into the air: the rider's joints are forces inside the bike, so
// leaning back and forward moves the rider but never spins the whole bike.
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

}  // namespace

TEST(RiderRig, LeaningInFreeFlightKeepsTheBikeAndRidersAngularMomentum) {
    for (const char* bikeName : {"panel/bike_male_0", "panel/bike_female_3"}) {
        SCOPED_TRACE(bikeName);
        TestRuntime rt;
        ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
        rt.runtime().module<InputSystem>();
        std::string why;
        const GameObject* bikeTemplate = rt.runtime().module<PrefabLibrary>().load(bikeName, why);
        ASSERT_NE(bikeTemplate, nullptr) << why;
        GameObject* bike = Object::instantiate(*bikeTemplate, {0.0f, 200.0f, 0.0f}, Vectors::identity);
        std::vector<Rigidbody*> bodies = bike->getComponentsInChildren<Rigidbody>();
        ASSERT_EQ(bodies.size(), 14u) << "bike, forks, wheels, torso and two pieces to each limb";
        for (Rigidbody* b : bodies) {
            b->setAngularDrag(0.0f);
            b->setDrag(0.0f);
        }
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
