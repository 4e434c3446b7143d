/*
 * Builds small ride scenes in code and records the events raised on the shared hub, for tests that
 * need a bike without a scene file. The builders create objects in the current runtime and hand
 * back plain pointers, so a test needs a live TestRuntime first and must not use them after it is
 * gone. The recorder subscribes on construction and unsubscribes on destruction, and its lines can
 * be read at any point between.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/base/KivEvents.h"
#include "game/ride/InputController.h"
#include "game/ride/bikeController.h"

#include <array>
#include <string>
#include <vector>

// Small framework ride scenes built in code for the ride tests.
namespace RideScene {

// Records what the hub carried, as "Event:sender text" lines, in the order raised.
class HubRecorder {
public:
    HubRecorder() {
        watch(KivEvents::OnGameStart, "OnGameStart");
        watch(KivEvents::OnGameEnd, "OnGameEnd");
        watch(KivEvents::OnGameComplete, "OnGameComplete");
        watch(KivEvents::OnPlayerRespawn, "OnPlayerRespawn");
        watch(KivEvents::PlaySingleShotSound, "PlaySingleShotSound");
        watch(KivEvents::PlayLoopSound, "PlayLoopSound");
        watch(KivEvents::StopLoopSound, "StopLoopSound");
        watch(KivEvents::KivActionCall, "KivActionCall");
        watch(KivEvents::OnSwipeUp, "OnSwipeUp");
        watch(KivEvents::OnSwipeDown, "OnSwipeDown");
        watch(KivEvents::OnSwipeLeft, "OnSwipeLeft");
        watch(KivEvents::OnSwipeRight, "OnSwipeRight");
    }
    // The hub's events outlive the recorder, so each subscription is taken back with the token it
    // was made with; a handler left behind would write into a destroyed object.
    ~HubRecorder() {
        for (size_t i = 0; i < watched_.size(); ++i) watched_[i]->unsubscribe(&tokens_[i]);
    }
    // The handlers hold this and the tokens are addresses inside the object, so a copy would share
    // neither correctly.
    HubRecorder(const HubRecorder&) = delete;
    HubRecorder& operator=(const HubRecorder&) = delete;

    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines)
            if (l == line) ++n;
        return n;
    }
    // The lines of one event, in order.
    std::vector<std::string> of(const std::string& event) const {
        std::vector<std::string> found;
        // The colon is part of the prefix, so an event whose name merely begins with the same
        // letters is not picked up.
        for (const std::string& l : lines)
            if (l.rfind(event + ":", 0) == 0) found.push_back(l);
        return found;
    }

    std::vector<std::string> lines;

private:
    void watch(KivEvent& event, const std::string& name) {
        // The token is the address of the next unused slot, chosen by the size of watched_ before
        // the push below, so subscribing must come first. The same index then pairs event and
        // token in the destructor.
        event.subscribe(&tokens_[watched_.size()], [this, name](const Sender& sender, const EventArgs&) {
            lines.push_back(name + ":" + sender.text());
        });
        watched_.push_back(&event);
    }
    // Only the addresses of these slots matter, not their contents. A fixed array keeps them in
    // place, and its 16 slots leave room for four more than the 12 events watched now.
    std::array<char, 16> tokens_{};
    std::vector<KivEvent*> watched_;
};

inline GameObject* child(GameObject* parent, const std::string& name, const Vector3& localPosition = Vector3(0.0f)) {
    GameObject* o = GameObject::create(name);
    // Passing false keeps the child's local values instead of its world pose, so localPosition is
    // measured in the parent's frame.
    o->transform().setParent(&parent->transform(), false);
    o->transform().setLocalPosition(localPosition);
    return o;
}

inline GameObject* box(const std::string& name, const std::string& tag, const Vector3& position, const Vector3& size,
                       bool trigger) {
    GameObject* o = GameObject::create(name);
    o->setTag(tag);
    o->transform().setPosition(position);
    auto* collider = o->addComponent<BoxCollider>();
    collider->setSize(size);
    collider->setIsTrigger(trigger);
    return o;
}

// Handles to the parts made by buildBike, which fills in each of them. They own nothing; the
// objects belong to the scene.
struct Bike {
    GameObject* root = nullptr;
    bikeController* bike = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;
    GameObject* rider = nullptr;
    GameObject* ragdoll = nullptr;
    Transform* camTarget = nullptr;
};

// The wheel sits at z along the bike's own length, positive towards the front. buildBike turns the
// bike by 90 degrees, so 0.6 here ends up 0.6 further along world X.
inline WheelCollider* wheel(GameObject* bike, const char* name, float z) {
    auto* w = child(bike, name, {0.0f, -0.3f, z})->addComponent<WheelCollider>();
    w->setRadius(0.3f);
    w->setSuspensionDistance(0.2f);
    w->setSuspensionSpring({20000.0f, 2000.0f, 0.5f});
    return w;
}

// A 100 kg bike facing +X on the plane z = 0, ridden through `input` (an InputController object is made
// when none is given). Without gravity it floats where it is put, with both wheels off the ground.
inline Bike buildBike(const Vector3& at, bool gravity = true) {
    Bike b;
    b.root = GameObject::create("Bike");
    // Inactive until the wheels, rider and ragdoll are assigned, so that bikeController does not
    // wake with empty fields. Activating the root has to stay the last step.
    b.root->setActive(false);
    b.root->setTag("Player");
    b.root->transform().setPositionAndRotation(at, Rotation::euler(0.0f, 90.0f, 0.0f));
    b.root->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 1.4f});
    b.body = b.root->addComponent<Rigidbody>();
    b.body->setMass(100.0f);
    b.body->setConstraints(bikeController::ridingConstraints);
    b.body->setUseGravity(gravity);
    b.front = wheel(b.root, "FrontWheel", 0.6f);
    b.rear = wheel(b.root, "RearWheel", -0.6f);
    b.rider = child(b.root, "Rider", {0.0f, 0.5f, 0.0f});
    b.ragdoll = child(b.root, "Ragdoll", {0.0f, 0.5f, 0.0f});
    b.camTarget = &child(b.root, "CamTarget", {0.0f, 0.9f, 0.0f})->transform();
    b.bike = b.root->addComponent<bikeController>();
    b.bike->wheelColliders = {b.front, b.rear};
    b.bike->camTarget = b.camTarget;
    b.bike->PlayerObject = b.rider;
    b.bike->RagdollObject = b.ragdoll;
    b.bike->MaxMoveVel = 14.0f;
    b.bike->MaxRearMoveVel = 4.0f;
    b.bike->MaxHeightVelocity = 7.0f;
    b.bike->ForwardSpeed = 50.0f;
    // Made before the bike wakes and only when the scene has none, so building a second bike does
    // not add a second input source.
    if (!Object::findObjectOfType<InputController>()) GameObject::create("Input")->addComponent<InputController>();
    b.root->setActive(true);
    return b;
}

inline GameObject* startPoint(const Vector3& at) {
    GameObject* o = GameObject::create("StartSpawnPoint");
    o->setTag("StartSpawnPoint");
    o->transform().setPosition(at);
    return o;
}

}  // namespace RideScene
