/*
 * Builds a small ride world in code for tests: ground, boxes and balls, a camera, the game flow
 * with its panels, and a motorcycle cloned from a prefab. The helpers create objects in the
 * current runtime, so a TestRuntime must be alive before they are called, and spawn() needs one
 * made with options() to find its prefab. The functions are inline so that several test files can
 * include the header.
 */
#pragma once
#include "engine/assets/PrefabLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/ride/CameraController.h"
#include "game/ride/GamePlayManager.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

// A flat menu-ride track built in code around the jointed motorcycle of tests/fixtures/ride/prefabs.
namespace MotorcycleTrack {

inline TestRuntime::Options options() {
    TestRuntime::Options o;
    o.assetsDir = "tests/fixtures/ride";
    // Fifty frames make one second.
    o.frameStep = 0.02;
    return o;
}

// Two seconds of silence: long enough to be heard playing.
inline std::shared_ptr<AudioClip> quietClip(const std::string& name) {
    // 88200 samples on one channel at 44100 per second.
    return AudioClip::create(name, std::vector<float>(88200, 0.0f), 1, 44100);
}

inline void nameRideLayers() {
    LayerMask::define(8, "Motorcycle");
    LayerMask::define(9, "Ragdoll");
}

// The position is the centre and the size the full extent: the ground at y = -0.5 with height 1
// has its top at 0. There is no Rigidbody, so a caller who wants a moving box adds one.
inline GameObject* box(const std::string& name, const std::string& tag, const Vector3& at, const Vector3& size,
                       bool trigger = false) {
    GameObject* o = GameObject::create(name);
    o->setTag(tag);
    o->transform().setPosition(at);
    auto* collider = o->addComponent<BoxCollider>();
    collider->setSize(size);
    collider->setIsTrigger(trigger);
    return o;
}

inline Rigidbody* ball(const std::string& name, const Vector3& at) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(at);
    // With this radius a ball placed at y = 0.5 just touches the flat ground.
    o->addComponent<SphereCollider>()->setRadius(0.5f);
    return o->addComponent<Rigidbody>();
}

// Ground from x = -20 to x = 180 whose top is at y = 0.
inline GameObject* flatGround() { return box("Ground", "Ground", {80.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 4.0f}); }

inline CameraController* mainCamera() {
    GameObject* o = GameObject::create("Main Camera");
    o->setTag("MainCamera");
    o->addComponent<Camera>();
    return o->addComponent<CameraController>();
}

inline GameObject* hiddenPanel(const std::string& name) {
    GameObject* o = GameObject::create(name);
    o->setActive(false);
    return o;
}

inline GamePlayManager* rideFlow() {
    auto* flow = GameObject::create("GamePlayManager")->addComponent<GamePlayManager>();
    // Both panels start inactive, so a test can take an active one as the outcome of the ride.
    flow->failPanal = hiddenPanel("FailPanel");
    flow->completepanal = hiddenPanel("CompletePanel");
    return flow;
}

inline GameObject* motorcycleTemplate() {
    std::string error;
    GameObject* bike = Runtime::current().module<PrefabLibrary>().load("motorcycle", error);
    // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(bike) << error;
    return bike;
}

inline Motorcycle_Controller* spawn(const Vector3& at) {
    // Places a copy, unrotated, and returns the controller on the copy's root, so each call gives
    // a bike of its own.
    GameObject* bike = Object::instantiate(*motorcycleTemplate(), at, Vectors::identity);
    return bike->getComponent<Motorcycle_Controller>();
}

}  // namespace MotorcycleTrack
