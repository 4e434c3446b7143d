#include "app/stuntline/MotorcycleAutopilot.h"

#include "app/stuntline/ScreenButtons.h"
#include "app/stuntline/ShelfAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ride/BodyTrigger.h"
#include "game/ride/Motorcycle_Controller.h"

#include <cmath>
#include <limits>

namespace {

constexpr float noGround = -std::numeric_limits<float>::infinity();
constexpr float cellWidth = 0.25f;
constexpr float probeHeight = 300.0f;
constexpr float flightStep = 0.04f;
constexpr float longestFlight = 3.0f;
constexpr float airDeadBand = 4.0f;
constexpr float wheelieLimit = 12.0f;
constexpr float steepestLanding = 35.0f;
// A wheel whose centre is this much above its radius over the ground still counts as down.
constexpr float groundProbe = 0.25f;
// Fast enough to clear every pit off its kicker, slow enough to land before the next one.
constexpr float cruiseSpeed = 14.0f;
// Far enough to brake from cruising speed before a shelf's edge: the brake takes about 2.5 m/s a second off.
constexpr float shelfLookAhead = 45.0f;
// Far enough to reach a loop's speed from cruising; from its run-in on a loop is ridden flat out. The fastest bike
// arriving flat out presses its rider into the circle's foot.
constexpr float loopLookAhead = 30.0f;
constexpr float loopSpeed = 17.0f;

// The track and what stands on it; the bike and the rider are not ground.
int trackLayers() {
    return Physics::DefaultRaycastLayers & ~(1 << LayerMask::nameToLayer("Motorcycle")) &
           ~(1 << LayerMask::nameToLayer("Ragdoll"));
}

}  // namespace

MotorcycleAutopilot::MotorcycleAutopilot(Settings settings) : settings_(settings) {}

MotorcycleAutopilot& MotorcycleAutopilot::install(Runtime& runtime) { return install(runtime, Settings{}); }

MotorcycleAutopilot& MotorcycleAutopilot::install(Runtime& runtime, Settings settings) {
    return runtime.addModule(std::make_unique<MotorcycleAutopilot>(settings));
}

void MotorcycleAutopilot::beforeUpdate() {
    // Each scene1 loaded is a new ride; a revive keeps the ride.
    if (const int scene = SceneManager::getActiveScene().handle(); scene != sceneHandle_) {
        sceneHandle_ = scene;
        newRide();
    }
    if (outcome_ != Outcome::Riding) return;
    // A player waits for the intro shot to hand over: the ride's controls show.
    if (!bike_ && GameObject::find("controls")) {
        bike_ = Object::findObjectOfType<Motorcycle_Controller>();
        if (bike_) startRide();
    }
    // The clock runs on with no bike in hand too: behind the failed panel, say, with no revive coming.
    if (stalled()) {
        giveUp("no metre of progress in " + std::to_string(static_cast<int>(settings_.giveUpSeconds)) + " s");
        return;
    }
    if (!bike_) return;
    if (BodyTrigger::finish) {
        outcome_ = Outcome::Complete;
        hold(0.0f, 0.0f);
        return;
    }
    if (Motorcycle_Controller::crash) {
        afterCrash();
        return;
    }
    ride();
}

void MotorcycleAutopilot::newRide() {
    outcome_ = Outcome::Riding;
    ground_.clear();
    giveUpReason_.clear();
    revives_ = 0;
    bike_ = nullptr;
    progressAt_ = -1.0;
}

// The chosen level is built by then.
void MotorcycleAutopilot::startRide() {
    loops_ = TrackLoops::read();
    crashedAt_ = -1.0;
    bestX_ = bike_->transform().position().x;
    if (bike_->body) bestX_ = bike_->body->position().x;
    progressAt_ = Time::unscaledTime();
}

// The revive button rebuilds the bike at the last checkpoint; the next frame finds the new one.
void MotorcycleAutopilot::afterCrash() {
    hold(0.0f, 0.0f);
    if (crashedAt_ < 0.0) crashedAt_ = Time::unscaledTime();
    if (Time::unscaledTime() - crashedAt_ < settings_.secondsBeforeRevive) return;
    if (revives_ >= settings_.mostRevives) {
        giveUp("crashed after " + std::to_string(revives_) + " revives");
        return;
    }
    if (ScreenButtons::tap("Revive")) {
        ++revives_;
        crashedAt_ = -1.0;
        bike_ = nullptr;
    }
}

void MotorcycleAutopilot::giveUp(const std::string& reason) {
    outcome_ = Outcome::GaveUp;
    giveUpReason_ = reason;
    hold(0.0f, 0.0f);
}

bool MotorcycleAutopilot::stalled() {
    if (progressAt_ < 0.0) return false;
    if (bike_ && bike_->body && bike_->body->position().x > bestX_ + 1.0f) {
        bestX_ = bike_->body->position().x;
        progressAt_ = Time::unscaledTime();
    }
    return Time::unscaledTime() - progressAt_ > settings_.giveUpSeconds;
}

// Throttle, braking down to a crawl before a shelf; the lean keeps the wheels down on the ground and matches the
// landing slope in the air.
void MotorcycleAutopilot::ride() {
    const Rigidbody* front = bike_->frontWheel.get();
    const Rigidbody* rear = bike_->rearWheel.get();
    if (!front || !rear || !bike_->body) return;
    const bool frontDown = grounded(*front);
    const bool rearDown = bike_->onGround || grounded(*rear);
    const float pitch = pitchDegrees();
    // Round a loop the wheels stay on the circle: no lean, no letting off.
    if (loops_.at(bike_->body->position().x)) {
        hold(1.0f, 0.0f);
        return;
    }
    if (frontDown || rearDown) {
        const float ahead = groundAt(front->position().x);
        const float behind = groundAt(rear->position().x);
        const float slope = ahead == noGround || behind == noGround
                                ? 0.0f
                                : std::atan2(ahead - behind, front->position().x - rear->position().x) * Mathf::Rad2Deg;
        const float lift = pitch - slope;
        const float lean = lift > wheelieLimit ? 1.0f : 0.0f;
        const float speed = bike_->body->velocity().x;
        if (ShelfAhead::within([this](float x) { return groundAt(x); }, front->position().x, shelfLookAhead)) {
            hold(speed > ShelfAhead::safeSpeed + 0.5f ? -1.0f : speed > ShelfAhead::safeSpeed ? 0.0f : 1.0f, lean);
            return;
        }
        const bool fast = speed > (loops_.ahead(front->position().x, loopLookAhead) ? loopSpeed : cruiseSpeed);
        hold(fast || lift > wheelieLimit * 2.0f ? 0.0f : 1.0f, lean);
        return;
    }
    // The lean settles the landing; so do the throttle, which lifts the nose, and the brake, which drops it, as
    // they spin the rear wheel the other way.
    const float error = pitch - landingSlope();
    const float push = error > airDeadBand ? 1.0f : error < -airDeadBand ? -1.0f : 0.0f;
    hold(-push, push);
}

// Lean: -1 back (nose up), +1 forward (nose down).
void MotorcycleAutopilot::hold(float throttle, float lean) {
    Input::setVirtualAxis("Vertical", throttle);
    Input::setVirtualAxis("Horizontal", lean);
}

// Read from the track's height map, so a frame casts no rays once the cells near the bike are known.
bool MotorcycleAutopilot::grounded(const Rigidbody& wheel) const {
    float radius = 0.35f;
    if (const auto* sphere = wheel.getComponent<SphereCollider>()) radius = sphere->radius();
    const Vector3 at = wheel.position();
    const float ground = groundAt(at.x);
    return ground != noGround && at.y - ground < radius + groundProbe;
}

float MotorcycleAutopilot::pitchDegrees() const {
    const Vector3 forward = bike_->body->transform().right();
    return std::atan2(forward.y, forward.x) * Mathf::Rad2Deg;
}

float MotorcycleAutopilot::landingSlope() const {
    const Rigidbody& body = *bike_->body;
    Vector3 p = body.position();
    Vector3 v = body.velocity();
    for (float t = 0.0f; t < longestFlight; t += flightStep) {
        if (p.y - 0.8f <= groundAt(p.x)) break;
        p += v * flightStep;
        v.y += Physics::gravity().y * flightStep;
    }
    const float ahead = groundAt(p.x + 0.7f);
    const float behind = groundAt(p.x - 0.7f);
    if (ahead == noGround || behind == noGround) return 0.0f;
    return Mathf::clamp(std::atan2(ahead - behind, 1.4f) * Mathf::Rad2Deg, -steepestLanding, steepestLanding);
}

// The highest solid surface at x that belongs to no moving body and is no beam overhead, and under a loop the ground
// it stands on; cached by cell, the track stands still.
float MotorcycleAutopilot::groundAt(float x) const {
    if (const TrackLoops::Span* loop = loops_.at(x)) return loop->floor;
    const int cell = static_cast<int>(std::floor(x / cellWidth));
    if (const auto it = ground_.find(cell); it != ground_.end()) return it->second;
    float height = noGround;
    const Vector3 origin{(static_cast<float>(cell) + 0.5f) * cellWidth, probeHeight, 0.0f};
    for (const RaycastHit& hit : Physics::raycastAll(origin, {0.0f, -1.0f, 0.0f}, probeHeight * 2.0f, trackLayers(),
                                                     QueryTriggerInteraction::Ignore)) {
        if (hit.rigidbody || (hit.collider && hit.collider->gameObject().compareTag("Overhead"))) continue;
        height = hit.point.y;
        break;
    }
    ground_[cell] = height;
    return height;
}
