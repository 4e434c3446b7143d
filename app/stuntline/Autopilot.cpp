/*
 * Steers from beforeUpdate(): it finds the bike, taps while the bike is idle, checks for progress
 * and then hands a living bike to ride(). There the track and gate watchers give the allowed speed
 * and landingSlope() the angle to aim for, and throttle() and lean() turn both into calls on the
 * InputController. A ride ends through end(), called by two game events or by the progress check,
 * and stays ended until a new bike is found.
 */
#include "app/stuntline/Autopilot.h"

#include "app/stuntline/SpeedPlan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/base/KivEvents.h"
#include "game/ride/InputController.h"
#include "game/ride/bikeController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float flightStep = 0.04f;
constexpr float longestFlight = 3.0f;
constexpr float pitchDeadBand = 5.0f;
constexpr float steepestLanding = 30.0f;
// Speeds this close to the allowed one are kept as they are.
constexpr float speedDeadBand = 0.25f;
// Below this the bike is not crept forward but stopped: the throttle held on a near-standing bike gathers
// the stall push, which would throw it at what it waits for.
constexpr float slowestRoll = 2.0f;

}  // namespace

// The handlers capture this and are registered under it, so the destructor must remove both; a
// later event would otherwise reach a dead object.
Autopilot::Autopilot(Settings settings) : settings_(settings) {
    KivEvents::OnGameComplete.subscribe(this, [this](const Sender&, const EventArgs&) { end(Outcome::Complete); });
    KivEvents::OnGameEnd.subscribe(this, [this](const Sender&, const EventArgs&) { end(Outcome::GameOver); });
}

Autopilot::~Autopilot() {
    KivEvents::OnGameComplete.unsubscribe(this);
    KivEvents::OnGameEnd.unsubscribe(this);
}

Autopilot& Autopilot::install(Runtime& runtime) { return install(runtime, Settings{}); }

Autopilot& Autopilot::install(Runtime& runtime, Settings settings) {
    return runtime.addModule(std::make_unique<Autopilot>(settings));
}

std::string Autopilot::outcomeName() const {
    switch (outcome_) {
        case Outcome::Complete: return "complete";
        case Outcome::GameOver: return "gameover";
        case Outcome::Quit: return "quit";
        case Outcome::Riding: break;
    }
    return "";
}

std::string Autopilot::giveUpReason() const {
    return "no metre of progress in " + std::to_string(static_cast<int>(settings_.giveUpSeconds)) + " s";
}

void Autopilot::end(Outcome outcome) {
    // The first outcome stands: a later event for the same ride changes neither it nor the count.
    if (rideEnded()) return;
    outcome_ = outcome;
    ++ridesEnded_;
    scene_ = SceneManager::getActiveScene().name();
    if (input_) {
        input_->OnUpwardAndDownwardKeyRelease();
        input_->OnForwardOrBackwardKeyRelease();
    }
}

void Autopilot::beforeUpdate() {
    ++frame_;
    // findBike() has to run first: for a new bike it calls startRide(), which resets the outcome.
    // Asked the other way round, a finished ride would keep the next one from being noticed.
    if (!findBike() || rideEnded()) return;
    if (bike_->playerState == PlayerStates::Idle) {
        tapThroughGate();
        return;
    }
    if (stalled()) {
        end(Outcome::Quit);
        return;
    }
    // A crashed bike goes back to a checkpoint, before the gates it had set off for.
    if (!bike_->canDetectFall) gates_.clear();
    if (bike_->playerState == PlayerStates::Alive && bike_->canDetectFall) ride();
}

// A bike that was not there before is a new ride (a new scene, or the same one reloaded).
bool Autopilot::findBike() {
    if (!bike_) {
        bike_ = Object::findObjectOfType<bikeController>();
        if (bike_) startRide();
    }
    if (!input_) input_ = Object::findObjectOfType<InputController>();
    return bike_ && input_;
}

void Autopilot::startRide() {
    outcome_ = Outcome::Riding;
    bestX_ = bike_->transform().position().x;
    bestXTime_ = Time::time();
    track_.clear();
    gates_.clear();
}

void Autopilot::tapThroughGate() {
    if (frame_ % settings_.framesBetweenTaps == 0) Runtime::current().module<InputSystem>().tap(settings_.tapAt);
}

bool Autopilot::stalled() {
    const float x = bike_->transform().position().x;
    if (x > bestX_ + 1.0f) {
        bestX_ = x;
        bestXTime_ = Time::time();
    }
    return Time::time() - bestXTime_ > settings_.giveUpSeconds;
}

void Autopilot::ride() {
    const Rigidbody* body = bike_->bikeRigidBody.get();
    if (!body) return;
    const float x = body->position().x;
    const float speed = body->velocity().x;
    const float now = Time::time();
    track_.look(x - SpeedPlan::halfLength * 2.0f, x + SpeedPlan::lookAhead, now);
    const auto& wheels = bike_->wheelColliders;
    const bool front = !wheels.empty() && wheels[0] && wheels[0]->isGrounded();
    const bool rear = wheels.size() > 1 && wheels[1] && wheels[1]->isGrounded();
    const float top = bike_->MaxMoveVel;
    // With both wheels off the ground the throttle is left as it was at take-off and only the lean
    // is steered.
    if (front || rear) {
        const float allowed =
            std::min(SpeedPlan::allowedSpeed(track_, x, top), gates_.allowedSpeed(track_, x, speed, now, top));
        throttle(speed, allowed);
    }
    if (front && rear) {
        input_->OnForwardOrBackwardKeyRelease();
        return;
    }
    // A nose at 20 degrees over a slope of 5 gives an error of 15, beyond the dead band of 5, so
    // lean() presses forward.
    lean(pitchDegrees() - landingSlope());
}

// Letting go of the throttle on the ground brakes.
void Autopilot::throttle(float speed, float allowed) {
    // With 8 allowed, a speed above 8.25 lets go and one below 7.75 presses; in between the last
    // input stays. When the bike's top speed is allowed, the throttle is pressed inside that band
    // too.
    if (speed > allowed + speedDeadBand || allowed < slowestRoll)
        input_->OnUpwardAndDownwardKeyRelease();
    else if (speed < allowed - speedDeadBand || allowed >= bike_->MaxMoveVel)
        input_->OnUpwardKeyPress();
}

// Forward lean noses the bike down, backward lifts it.
void Autopilot::lean(float pitchError) {
    if (pitchError > pitchDeadBand)
        input_->OnForwardKeyPress();
    else if (pitchError < -pitchDeadBand)
        input_->OnBackWardKeyPress();
    else
        input_->OnForwardOrBackwardKeyRelease();
}

float Autopilot::pitchDegrees() const {
    const Vector3 forward = bike_->transform().forward();
    return std::atan2(forward.y, forward.x) * Mathf::Rad2Deg;
}

float Autopilot::landingSlope() const {
    const Rigidbody* body = bike_->bikeRigidBody.get();
    if (!body) return 0.0f;
    Vector3 p = bike_->transform().position();
    Vector3 v = body->velocity();
    // Follows the fall under gravity alone in steps of 0.04 s, for about 3 s at most, until the
    // point is at or below the ground.
    for (float t = 0.0f; t < longestFlight; t += flightStep) {
        if (p.y <= track_.groundAt(p.x)) break;
        p += v * flightStep;
        v.y += Physics::gravity().y * flightStep;
    }
    // The slope is taken over 1.5 units around the landing point: ahead 0.75 higher than behind
    // gives about 26.6 degrees, while 1.5 higher gives 45, which is cut to 30. If either side has
    // no ground, the aim is level.
    const float ahead = track_.groundAt(p.x + 0.75f);
    const float behind = track_.groundAt(p.x - 0.75f);
    if (ahead == TrackAhead::noGround || behind == TrackAhead::noGround) return 0.0f;
    return Mathf::clamp(std::atan2(ahead - behind, 1.5f) * Mathf::Rad2Deg, -steepestLanding, steepestLanding);
}
