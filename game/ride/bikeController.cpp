/*
 * Drives the bike from a small state machine: Idle until OnGameStart, Alive while ride() runs each
 * physics step, none after a fall, GameOver once the retries are used up. ride() samples velocity
 * and input first, and its helpers work on those shared members, so their order matters. Crashes
 * show the ragdoll and schedule RespawnAtCheckPoint, which raises OnPlayerRespawn; the handler
 * counts the retry. The game-end and completion handlers disable the component, and OnDisable then
 * unsubscribes and brakes the wheels.
 */
#include "game/ride/bikeController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/base/Extensions.h"
#include "game/base/KivEvents.h"
#include "game/ride/CameraController.h"
#include "game/ride/InputController.h"
#include "game/ride/SoundController.h"

#include <algorithm>
#include <string>

namespace {

constexpr float throttlePitch = 1.2f;
constexpr float idlePitch = 1.0f;
constexpr float riddenAngularDrag = 3.0f;
constexpr float airAngularDrag = 0.1f;
constexpr float frontBrakePerKg = 2200.0f;
constexpr float rearBrakePerKg = 1200.0f;
constexpr float groundForce = 220.0f;
constexpr float stuckSpeed = 1.0f;
constexpr float stuckSeconds = 0.3f;
constexpr float stuckPush = 15000.0f;
constexpr float counterForce = 100.0f;
// The gap between the two speeds keeps the foot from flickering: at 1.5 a lowered foot stays down
// and a raised one stays up.
constexpr float footDownSpeed = 1.0f;
constexpr float footUpSpeed = 2.0f;
constexpr float footDownPause = 1.0f;
constexpr float visualsSpeed = 1.0f;
constexpr float obstacleRespawnDelay = 2.0f;
constexpr float fallRespawnDelay = 3.0f;
constexpr float fallExplosionForce = 1000.0f;
constexpr float fallExplosionRadius = 20.0f;
constexpr float fallExplosionLift = 0.2f;
// What each bought step of a store row adds. Small on purpose: a fully upgraded bike still lands the
// jumps that the levels are drawn for.
constexpr float motorPerEngineStep = 0.08f;
constexpr float topSpeedPerEngineStep = 0.03f;
constexpr float brakePerBrakeStep = 0.2f;
constexpr float gripPerGripStep = 0.15f;
// Three steps on each row give 1.24 times the motor torque, 1.09 times the top speed, 1.6 times
// the brake and 1.45 times the grip.
constexpr int mostUpgradeSteps = 3;
// A yaw of 90 degrees points the bike's local forward along world +X, the direction of travel.
const Vector3 uprightDegrees{0.0f, 90.0f, 0.0f};

// The swing arm and fork travel of the bike model, in the bike's local height of each wheel centre.
constexpr float rearTop = 0.5570266f, rearBottom = 0.3569999f, rearTopAngle = -2.0f, rearBottomAngle = -8.39f;
constexpr float frontBottom = 0.288f, frontTop = 0.5570255f;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void bikeController::reflect(Reflect<bikeController>& r) {
    r.inherit<Kiv>()
        .field("playerState", &bikeController::playerState)
        .field("wheelColliders", &bikeController::wheelColliders)
        .field("WheelMesh", &bikeController::WheelMesh)
        .field("teleScopeSuspensionRange", &bikeController::teleScopeSuspensionRange)
        .field("WorldToLocalDumyTrans", &bikeController::WorldToLocalDumyTrans)
        .field("centerOfMass", &bikeController::centerOfMass)
        .field("FrontSuspensionTrans", &bikeController::FrontSuspensionTrans)
        .field("RearSuspensionTrans", &bikeController::RearSuspensionTrans)
        .field("camTarget", &bikeController::camTarget)
        .field("CharAnimator", &bikeController::CharAnimator)
        .field("MaxMoveVel", &bikeController::MaxMoveVel)
        .field("MaxRearMoveVel", &bikeController::MaxRearMoveVel)
        .field("MaxHeightVelocity", &bikeController::MaxHeightVelocity)
        .field("ForwardSpeed", &bikeController::ForwardSpeed)
        .field("SpeedMultipler", &bikeController::SpeedMultipler)
        .field("PlayerObject", &bikeController::PlayerObject)
        .field("RagdollObject", &bikeController::RagdollObject)
        .method("RespawnAtCheckPoint", &bikeController::RespawnAtCheckPoint);
}

void bikeController::Awake() {
    if (PlayerObject) PlayerObject->setActive(true);
    if (RagdollObject) RagdollObject->setActive(false);
    playerState = PlayerStates::Idle;
    if (GameObject* start = GameObject::findWithTag("StartSpawnPoint")) CurrentCheckPoint = &start->transform();
    // Counts respawns upwards; FixedUpdate ends the ride when it reaches TotalRetryCount.
    RetryCountLeft = 0;
    Debug::log(std::to_string(RetryCountLeft));
}

void bikeController::OnEnable() {
    KivEvents::OnGameStart.subscribe(this, &bikeController::onGameStart);
    KivEvents::OnPlayerRespawn.subscribe(this, &bikeController::onPlayerRespawn);
    KivEvents::OnGameComplete.subscribe(this, &bikeController::onGameComplete);
    KivEvents::OnGameEnd.subscribe(this, &bikeController::onGameEnd);
    Kiv::OnEnable();
}

void bikeController::OnDisable() {
    KivEvents::OnGameStart.unsubscribe(this, &bikeController::onGameStart);
    KivEvents::OnPlayerRespawn.unsubscribe(this, &bikeController::onPlayerRespawn);
    KivEvents::OnGameComplete.unsubscribe(this, &bikeController::onGameComplete);
    KivEvents::OnGameEnd.unsubscribe(this, &bikeController::onGameEnd);
    Kiv::OnDisable();
    // A bike nobody rides any more must not keep its last throttle.
    if (Rigidbody* body = rigidBody()) releaseWheels(body->mass() * frontBrakePerKg);
}

void bikeController::Start() {
    camScript = findObjectOfType<CameraController>();
    if (camScript) camScript->target = camTarget;
    bikeRigidBody = rigidBody();
    IsGameOver = false;
    inputScript = findObjectOfType<InputController>();
    applyStoreUpgrades();
    PlayLoopSpound("EngineSound");
}

// The store rows keep their bought steps under their own names.
void bikeController::applyStoreUpgrades() {
    const auto steps = [](const char* row) {
        return static_cast<float>(std::clamp(PlayerPrefs::getInt(row), 0, mostUpgradeSteps));
    };
    const float engine = steps("EngineUpgrade");
    // Scales the fields in place, so a second call on the same bike would compound: 50 becomes 62
    // with three steps, then 76.88.
    ForwardSpeed *= 1.0f + motorPerEngineStep * engine;
    MaxMoveVel *= 1.0f + topSpeedPerEngineStep * engine;
    brakeScale_ = 1.0f + brakePerBrakeStep * steps("BrakeUpgrade");
    const float grip = 1.0f + gripPerGripStep * steps("GripUpgrade");
    for (auto& wheel : wheelColliders) {
        if (!wheel) continue;
        // The curve is a copy, so it must be written back for the new stiffness to count. Sideways
        // friction is left alone.
        WheelFrictionCurve forward = wheel->forwardFriction();
        forward.stiffness *= grip;
        wheel->setForwardFriction(forward);
    }
}

void bikeController::Update() {
    Vertical = Mathf::clamp(Vertical, -1.0f, 1.0f);
    if (camScript) camScript->UpdateCam();
}

void bikeController::FixedUpdate() {
    // This test overrides the other states, so a respawn that uses the last retry sets Alive but
    // ends the ride at the next physics step.
    if (RetryCountLeft >= TotalRetryCount) playerState = PlayerStates::GameOver;
    if (playerState == PlayerStates::GameOver) {
        endRide();
        return;
    }
    if (playerState == PlayerStates::Alive) ride();
}

void bikeController::endRide() {
    // Set before the event goes out, because a respawn still pending from a crash checks this flag
    // and must not revive the bike.
    IsGameOver = true;
    KivEvents::raise(KivEvents::OnGameEnd);
    PlayerSingleShotSound("GameOver");
}

// Runs for each OnPlayerRespawn, whether raised by RespawnAtCheckPoint or by the watched-video
// offer, so the retry is counted here and the raisers must not count it too.
void bikeController::onPlayerRespawn(const Sender&, const EventArgs&) {
    if (Rigidbody* body = rigidBody()) body->setConstraints(ridingConstraints);
    playerState = PlayerStates::Alive;
    RetryCountLeft += 1;
}

void bikeController::onGameEnd(const Sender&, const EventArgs&) {
    setEnabled(false);
    if (Rigidbody* body = rigidBody()) body->setVelocity(Vectors::zero);
}

void bikeController::ride() {
    Rigidbody* body = bikeRigidBody.get();
    if (!body) return;
    // Setting an unchanged centre of mass would rebuild the body every step.
    if (centerOfMass && body->centerOfMass() != centerOfMass->localPosition())
        body->setCenterOfMass(centerOfMass->localPosition());
    // This snapshot serves footDown, pushWhenStuck, capSpeed and the threshold for updateVisuals;
    // forces added later in the step do not show in it.
    bikeVelocity = body->velocity();
    // A missing InputController reads as zero input, which brakes the bike on the ground.
    horizontal = inputScript ? inputScript->horizontalAxis : 0.0f;
    Vertical = inputScript ? inputScript->VerticalAxis : 0.0f;
    if (SoundController::engineSound)
        SoundController::engineSound->setPitch(Vertical > 0.0f ? throttlePitch : idlePitch);
    throttleOrBrake();
    footDown();
    airControl();
    // With the rear wheel on the ground, a downward force at the front wheel works against the
    // nose lifting; at the default multiplier it is 3 * 220 = 660.
    if (grounded(rear()) && front())
        body->addForceAtPosition(Vector3(0.0f, -1.0f, 0.0f) * SpeedMultipler * groundForce,
                                 front()->transform().position());
    pushWhenStuck();
    capSpeed();
    const float vx = body->velocity().x;
    if ((Vertical > 0.0f && vx < 0.0f) || (Vertical < 0.0f && vx > 0.0f) || (Vertical == 0.0f && grounded(rear())))
        body->addForce(thisTrans()->right() * SpeedMultipler * Vertical * counterForce);
    if (glm::length(bikeVelocity) >= visualsSpeed) updateVisuals();
    const Vector3 p = body->position();
    if (p.z != 0.0f) body->setPosition({p.x, p.y, 0.0f});
}

void bikeController::throttleOrBrake() {
    Rigidbody& body = *bikeRigidBody;
    if (Vertical != 0.0f) {
        for (auto& wheel : wheelColliders) {
            if (!wheel) continue;
            wheel->setBrakeTorque(0.0f);
            // Full throttle on a stock bike gives 50 * 1 * 3 = 150; reversing doubles as braking,
            // so with three brake steps it gives -240.
            wheel->setMotorTorque(ForwardSpeed * Vertical * SpeedMultipler * (Vertical < 0.0f ? brakeScale_ : 1.0f));
        }
        body.setDrag(0.0f);
        body.setAngularDrag(riddenAngularDrag);
    } else if (grounded(front())) {
        // Letting go on the ground brakes hard; in the air the last torques carry on until the front lands.
        for (auto& wheel : wheelColliders)
            if (wheel) wheel->setMotorTorque(0.0f);
        // The front wheel gets the harder brake: a stock bike of mass 100 brakes with 220000 in
        // front and 120000 behind.
        front()->setBrakeTorque(body.mass() * frontBrakePerKg * brakeScale_);
        if (rear()) rear()->setBrakeTorque(body.mass() * rearBrakePerKg * brakeScale_);
    }
    if (body.drag() != 0.0f && !grounded(front())) {
        body.setDrag(0.0f);
        body.setAngularDrag(airAngularDrag);
    }
}

void bikeController::footDown() {
    const float speed = glm::length(bikeVelocity);
    const float now = Time::timeSinceLevelLoad();
    if (grounded(front()) && !isFootDown && speed < footDownSpeed && now - lastFootTime > footDownPause) {
        if (CharAnimator) CharAnimator->setTrigger("FootDown");
        lastFootTime = now;
        isFootDown = true;
    }
    if (isFootDown && speed > footUpSpeed) isFootDown = false;
}

// The rider tips the bike by `horizontal` degrees a step, twice as fast backwards; while leaning with a
// wheel off the ground the bike is also eased back towards upright.
void bikeController::airControl() {
    Rigidbody& body = *bikeRigidBody;
    if (!grounded(rear())) {
        // The doubled value lasts one step, since ride() reads the axis afresh: -0.5 tips the bike
        // by -1 degree, 0.5 by 0.5.
        if (horizontal < 0.0f) horizontal *= 2.0f;
        const Vector3 e = thisTrans()->localEulerAngles();
        body.setRotation(Rotation::euler(e.x + horizontal, e.y, e.z));
    }
    // With just the front wheel up, this easing works without the tip above. The step time is the
    // blend fraction: 0.02 s closes 2 percent of the remaining angle.
    if (horizontal != 0.0f && (!grounded(front()) || !grounded(rear())))
        body.setRotation(Rotation::slerp(body.rotation(), Rotation::euler(uprightDegrees), Time::deltaTime()));
}

// Stalls add up: the timer is not reset while the bike moves.
void bikeController::pushWhenStuck() {
    if (Vertical <= 0.0f || bikeVelocity.x >= stuckSpeed) return;
    stuckTime += Time::deltaTime();
    if (stuckTime <= stuckSeconds) return;
    // Once the stalls sum to more than 0.3 s, one push of 3 * 15000 = 45000 at the default
    // multiplier goes along the bike's nose and the timer starts over.
    bikeRigidBody->addForce(thisTrans()->forward() * SpeedMultipler * stuckPush);
    stuckTime = 0.0f;
}

// Both caps read the velocity of the step's start, so a height cap replaces an X cap of the same step.
void bikeController::capSpeed() {
    Rigidbody& body = *bikeRigidBody;
    if (bikeVelocity.x < -MaxRearMoveVel)
        body.setVelocity({-MaxRearMoveVel, bikeVelocity.y, 0.0f});
    else if (bikeVelocity.x > MaxMoveVel)
        body.setVelocity({MaxMoveVel, bikeVelocity.y, 0.0f});
    // With the default limits a start velocity of (20, 9) leaves this method as (20, 7); X comes
    // down to 14 in a later step whose Y is within its cap.
    if (bikeVelocity.y > MaxHeightVelocity) body.setVelocity({bikeVelocity.x, MaxHeightVelocity, 0.0f});
}

void bikeController::updateVisuals() {
    if (!rear() || !front() || !WorldToLocalDumyTrans || WheelMesh.size() < 2) return;
    // pos and rot are shared scratch members that localHeightAtWheel overwrites, so each rotation
    // is applied to its mesh before the other wheel is measured.
    rear()->getWorldPose(pos, rot);
    if (WheelMesh[1]) WheelMesh[1]->setRotation(rot);
    const float rearHeight = localHeightAtWheel(*rear());
    if (RearSuspensionTrans)
        RearSuspensionTrans->setLocalEulerAngles(
            {Extensions::Remap(rearHeight, rearTop, rearBottom, rearTopAngle, rearBottomAngle, true), 0.0f, 0.0f});
    const float frontHeight = localHeightAtWheel(*front());
    if (FrontSuspensionTrans && teleScopeSuspensionRange.size() >= 2) {
        // The range is reversed: a wheel at its highest gives 0, the compressed fork, and one at
        // its lowest gives 1, the extended fork.
        const float t = Extensions::Remap(frontHeight, frontBottom, frontTop, 1.0f, 0.0f, true);
        FrontSuspensionTrans->setLocalPosition(glm::mix(teleScopeSuspensionRange[0], teleScopeSuspensionRange[1], t));
    }
    front()->getWorldPose(pos, rot);
    if (WheelMesh[0]) WheelMesh[0]->setRotation(rot);
}

float bikeController::localHeightAtWheel(const WheelCollider& wheel) {
    wheel.getWorldPose(pos, rot);
    // Moving the helper to the wheel's world position and reading it back locally converts the
    // height into the space of the helper's parent, which must therefore tilt with the bike.
    WorldToLocalDumyTrans->setPosition(pos);
    return WorldToLocalDumyTrans->localPosition().y;
}

void bikeController::OnCollisionEnter(const Collision& collision) {
    // canDetectFall acts as a latch: the first crash closes it and RespawnAtCheckPoint reopens it,
    // so one accident schedules one respawn.
    if (!canDetectFall || !contains(collision.gameObject().tag(), "Obstacle")) return;
    // Nothing in this class enables the obstacle's collider again, so the respawned bike can pass
    // it.
    collision.collider()->setEnabled(false);
    PlayerSingleShotSound("ObstacleHit");
    PlayerSingleShotSound("PlayerDeath");
    if (Rigidbody* body = rigidBody()) body->setConstraints(RigidbodyConstraints::None);
    Debug::log("Hit");
    showRagdoll();
    // Still Alive: the riding step runs on until the respawn.
    canDetectFall = false;
    invoke("RespawnAtCheckPoint", obstacleRespawnDelay);
}

void bikeController::OnTriggerEnter(Collider* other) {
    Debug::log(other->name());
    GameObject& zone = other->gameObject();
    if (contains(zone.tag(), "Fall") && canDetectFall) fallDown();
    // The first child marks the spawn position; a checkpoint without children leaves the earlier
    // one in force.
    if (contains(zone.name(), "CheckPoint") && zone.transform().childCount() > 0)
        CurrentCheckPoint = zone.transform().getChild(0);
    if (contains(zone.name(), "LevelComplete")) {
        PlayerSingleShotSound("GameComplete");
        // Disabling the finish collider keeps a later entry from raising the event again.
        other->setEnabled(false);
        KivEvents::raise(KivEvents::OnGameComplete);
    }
}

void bikeController::fallDown() {
    canDetectFall = false;
    invoke("RespawnAtCheckPoint", fallRespawnDelay);
    if (camScript) camScript->followPlayer = CameraController::followplayerState::Stop;
    Rigidbody* body = rigidBody();
    // Stopping first makes the blast act on a bike at rest, and the constraints go before it so
    // that it can spin the body.
    if (body) body->setVelocity(Vectors::zero);
    showRagdoll();
    if (body) {
        body->setConstraints(RigidbodyConstraints::None);
        body->addExplosionForce(fallExplosionForce, thisTrans()->position(), fallExplosionRadius, fallExplosionLift);
    }
    // Unlike an obstacle hit, a fall suspends ride() until the respawn.
    playerState = PlayerStates::none;
    // Detached, the ragdoll no longer follows the bike; RespawnAtCheckPoint attaches it again.
    if (RagdollObject) RagdollObject->transform().setParent(nullptr);
}

void bikeController::showRagdoll() {
    if (PlayerObject) PlayerObject->setActive(false);
    if (RagdollObject) RagdollObject->setActive(true);
}

void bikeController::RespawnAtCheckPoint() {
    if (IsGameOver) return;
    canDetectFall = true;
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    // Reattached before the bike moves, so the ragdoll travels with it and its bodies are found by
    // the child search below.
    if (RagdollObject) RagdollObject->transform().setParent(thisTrans());
    playerState = PlayerStates::Alive;
    Rigidbody* body = rigidBody();
    if (body) body->setConstraints(ridingConstraints);
    if (camScript) camScript->followPlayer = CameraController::followplayerState::Follow;
    if (PlayerObject) PlayerObject->setActive(true);
    if (RagdollObject) RagdollObject->setActive(false);
    if (CurrentCheckPoint) thisTrans()->setPosition(CurrentCheckPoint->position());
    thisTrans()->setEulerAngles(uprightDegrees);
    ChildRigidBody.clear();
    for (Rigidbody* child : getComponentsInChildren<Rigidbody>(true)) {
        ChildRigidBody.emplace_back(child);
        child->setVelocity(Vectors::zero);
        // A respawned bike starts at rest: a spin left from the crash would tip it over.
        child->setAngularVelocity(Vectors::zero);
    }
    horizontal = 0.0f;
    Vertical = 0.0f;
    if (body) releaseWheels(body->mass() * frontBrakePerKg);
}

// Cuts the motor and sets one brake torque on each wheel, so the bike is held, not freed; the
// torque stays until throttleOrBrake replaces it.
void bikeController::releaseWheels(float brakeTorque) {
    for (auto& wheel : wheelColliders) {
        if (!wheel) continue;
        wheel->setMotorTorque(0.0f);
        wheel->setBrakeTorque(brakeTorque);
    }
}

WheelCollider* bikeController::front() const { return wheelColliders.empty() ? nullptr : wheelColliders[0].get(); }
WheelCollider* bikeController::rear() const { return wheelColliders.size() < 2 ? nullptr : wheelColliders[1].get(); }
// A missing wheel counts as airborne.
bool bikeController::grounded(const WheelCollider* wheel) const { return wheel && wheel->isGrounded(); }

STUNTLINE_COMPONENT(bikeController);
