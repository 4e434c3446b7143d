/*
 * Runs the ride in two loops that share the control flags. Update reads axes or touches into the
 * flags, scores loops, leans the rider and sets the engine pitch; FixedUpdate turns the flags into
 * torque on the rear wheel and looks for ground under it. Start has to come first, since it finds
 * the scene objects and resolves the two physics layers. Once the static crash flag is set, the
 * next Update runs handleCrash a single time, and clearing isControllable there makes both loops
 * skip their driving steps.
 */
#include "game/ride/Motorcycle_Controller.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ride/CameraController.h"
#include "game/ride/CameraFollow2D.h"
#include "game/ride/Checkpoint.h"

#include "engine/core/Runtime.h"

namespace {

// Dead zone for the tilt reading: 0.05 steers neither way, 0.1 sets left and -0.1 sets right.
constexpr float tiltThreshold = 0.07f;
constexpr float minPitch = 0.5f;
constexpr float maxPitch = 1.8f;
constexpr float pitchFall = 2.0f;
// The ray starts at the rear wheel's position, so this length has to span the wheel's radius
// before it can reach any ground.
constexpr float groundProbeLength = 0.4f;
constexpr int backflipPoints = 100;
constexpr int frontflipPoints = 150;

// These statics outlive a single motorcycle. Start clears the three flags again but not score, so
// points carry over from one motorcycle to the next until this reset or resetScoreOnRequest zeroes
// them.
const ClassState::Registrar reset{[] {
    Motorcycle_Controller::crash = false;
    Motorcycle_Controller::crashed = false;
    Motorcycle_Controller::isControllable = true;
    Motorcycle_Controller::score = 0;
}};

Collider* colliderOf(const Ref<Rigidbody>& body) { return body ? body->getComponent<Collider>() : nullptr; }

// Layers 0 to 7 count as built in: a part on layer 0 fails the fallback in layerNamed, which then
// logs an error and returns -1.
constexpr int firstProjectLayer = 8;

// The project names its layers; without the names, the project layer the bike's own part is on stands in.
// A built-in layer never does: ignoring it would part the whole world.
int layerNamed(const char* name, const Component* part) {
    const int layer = LayerMask::nameToLayer(name);
    if (layer >= 0) return layer;
    if (part && part->gameObject().layer() >= firstProjectLayer) return part->gameObject().layer();
    Debug::logError(std::string("Motorcycle_Controller: no physics layer named \"") + name + "\"");
    return -1;
}

// Clears the rotation bits first and adds them back just when freezing, so position constraints
// already on the body survive either way.
void setRotationFrozen(Rigidbody& body, bool frozen) {
    const int others = body.constraints() & ~RigidbodyConstraints::FreezeRotation;
    body.setConstraints(frozen ? others | RigidbodyConstraints::FreezeRotation : others);
}

bool isLandscape() {
    const ScreenOrientation o = Screen::orientation();
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool touches(const Ref<Image>& picture, const Vector2& point) {
    return picture && Canvas::screenRectOf(*picture->rectTransform()).contains(point);
}

Image* pictureUnder(GameObject& parent, const char* name) {
    Transform* child = parent.transform().find(name);
    return child ? child->gameObject().getComponent<Image>() : nullptr;
}

// Gives null both when no object has the name and when the object lacks the component, so callers
// need a single test.
template <class T>
T* componentOfObjectNamed(const char* name) {
    GameObject* found = GameObject::find(name);
    return found ? found->getComponent<T>() : nullptr;
}

}  // namespace

void Motorcycle_Controller::reflect(Reflect<Motorcycle_Controller>& r) {
    r.field("forMobile", &Motorcycle_Controller::forMobile)
        .field("is2D", &Motorcycle_Controller::is2D)
        .field("usingAccelerometer", &Motorcycle_Controller::usingAccelerometer)
        .field("mobileButtons", &Motorcycle_Controller::mobileButtons)
        .field("throttleTexture", &Motorcycle_Controller::throttleTexture)
        .field("brakeTexture", &Motorcycle_Controller::brakeTexture)
        .field("leftTexture", &Motorcycle_Controller::leftTexture)
        .field("rightTexture", &Motorcycle_Controller::rightTexture)
        .field("CharAnimator", &Motorcycle_Controller::CharAnimator)
        .field("body", &Motorcycle_Controller::body)
        .field("frontFork", &Motorcycle_Controller::frontFork)
        .field("rearFork", &Motorcycle_Controller::rearFork)
        .field("frontWheel", &Motorcycle_Controller::frontWheel)
        .field("rearWheel", &Motorcycle_Controller::rearWheel)
        .field("speed", &Motorcycle_Controller::speed)
        .field("leftHand", &Motorcycle_Controller::leftHand)
        .field("rightHand", &Motorcycle_Controller::rightHand)
        .field("leftFoot", &Motorcycle_Controller::leftFoot)
        .field("rightFoot", &Motorcycle_Controller::rightFoot)
        .field("hips", &Motorcycle_Controller::hips)
        .field("leanBackwardTargetPosition", &Motorcycle_Controller::leanBackwardTargetPosition)
        .field("leanForwardTargetPosition", &Motorcycle_Controller::leanForwardTargetPosition)
        .field("leanSpeed", &Motorcycle_Controller::leanSpeed)
        .field("dirt", &Motorcycle_Controller::dirt)
        .field("backflipParticle", &Motorcycle_Controller::backflipParticle)
        .field("frontflipParticle", &Motorcycle_Controller::frontflipParticle)
        .field("scoreText", &Motorcycle_Controller::scoreText)
        .field("scoreTextColor", &Motorcycle_Controller::scoreTextColor)
        .field("pitch", &Motorcycle_Controller::pitch);
}

// The flags are static, so a replacement motorcycle would inherit the last crash and start without
// control if they were not cleared here.
void Motorcycle_Controller::Start() {
    Input::setMultiTouchEnabled(true);
    crash = false;
    crashed = false;
    isControllable = true;
    findSceneParts();
    // After a crash the camera may still be following the old rider's hand, so a new motorcycle
    // claims it for its own body.
    if (Camera* camera = Camera::main())
        if (auto* follow = camera->getComponent<CameraController>(); follow && body)
            follow->target = &body->transform();
    separateBikeColliders();
    audioSource = body ? body->getComponent<AudioSource>() : nullptr;
    // With torque added at each step, this cap is what bounds the wheels' spin. It is taken from
    // speed once, so a later change of speed does not move it.
    for (const Ref<Rigidbody>& wheel : {rearWheel, frontWheel})
        if (wheel) wheel->setMaxAngularVelocity(speed);
}

// The lookups overwrite the references set through reflection, with null if a named object is
// absent. The four control pictures are the exception: they keep their values when "mobile
// buttons" itself is not found.
void Motorcycle_Controller::findSceneParts() {
    mobileButtons = GameObject::find("mobile buttons");
    if (mobileButtons) {
        throttleTexture = pictureUnder(*mobileButtons, "throttle");
        brakeTexture = pictureUnder(*mobileButtons, "brake");
        leftTexture = pictureUnder(*mobileButtons, "left");
        rightTexture = pictureUnder(*mobileButtons, "right");
    }
    backflipParticle = componentOfObjectNamed<ParticleSystem>("backflip particle");
    frontflipParticle = componentOfObjectNamed<ParticleSystem>("frontflip particle");
    scoreText = componentOfObjectNamed<Text>("score text");
    if (scoreText) scoreText->setColor(scoreTextColor);
    refreshScoreText();
}

// Stops the bike from pushing against itself: each wheel against the body as a collider pair, the
// motorcycle layer against itself, and the attached rider against the bike. A layer of -1 drops
// the layer rules that need it.
void Motorcycle_Controller::separateBikeColliders() {
    Collider* bodyCollider = colliderOf(body);
    for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel})
        if (Collider* wheelCollider = colliderOf(wheel); wheelCollider && bodyCollider)
            Physics::ignoreCollision(wheelCollider, bodyCollider);
    motorcycleLayer_ = layerNamed("Motorcycle", body.get());
    ragdollLayer_ = layerNamed("Ragdoll", hips.get());
    setRiderSeparate(true);
    if (motorcycleLayer_ >= 0) Physics::ignoreLayerCollision(motorcycleLayer_, motorcycleLayer_);
}

// The rule applies to whole layers, not to this bike alone, so the false left by a crash holds
// until the next motorcycle's Start sets it to true.
void Motorcycle_Controller::setRiderSeparate(bool separate) const {
    if (motorcycleLayer_ >= 0 && ragdollLayer_ >= 0)
        Physics::ignoreLayerCollision(motorcycleLayer_, ragdollLayer_, separate);
}

// Controls are read first because lean and throttlePitch work from this frame's flags. The steps
// after the control block run in every state, so a crashed ride can still settle its engine note,
// reset the score and respawn.
void Motorcycle_Controller::Update() {
    if (isControllable) {
        if (forMobile)
            readMobileControls();
        else
            readAxes();
        scoreLoops();
        if (leftORright) lean();
        throttlePitch();
    }
    if (crash && !crashed) handleCrash();
    settlePitch();
    resetScoreOnRequest();
    respawnOnRequest();
}

// One axis gives both sides, so left and right cannot both be set here, whereas two fingers on the
// touch controls can set both.
void Motorcycle_Controller::readAxes() {
    const float h = Input::getAxisRaw("Horizontal");
    const float v = Input::getAxisRaw("Vertical");
    leftORright = h != 0.0f;
    right = h > 0.0f;
    left = h < 0.0f;
    accelerate = v > 0.0f || Input::getKey(KeyCodes::joystickButton(2));
    brake = v < 0.0f || Input::getKey(KeyCodes::joystickButton(1));
}

// The flags start from false each frame, so lifting a finger releases its control; tilt and
// touches can then just add to them.
void Motorcycle_Controller::readMobileControls() {
    leftORright = accelerate = brake = left = right = false;
    if (usingAccelerometer && isLandscape()) readTilt();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::getTouch(i);
        // A lifted finger is still listed in the frame it ends, and would hold its control for one
        // frame more.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        // Separate tests, not an else chain, let several fingers combine, such as throttle with
        // left, and let one touch press two overlapping pictures.
        if (touches(throttleTexture, touch.position)) accelerate = true;
        if (touches(brakeTexture, touch.position)) brake = true;
        if (touches(leftTexture, touch.position)) left = leftORright = true;
        if (touches(rightTexture, touch.position)) right = leftORright = true;
    }
}

void Motorcycle_Controller::readTilt() {
    const float tilt = Input::acceleration().x;
    if (tilt > tiltThreshold)
        left = leftORright = true;
    else if (tilt < -tiltThreshold)
        right = leftORright = true;
}

// Upside down once (about 215 degrees), then back past upright one way or the other.
void Motorcycle_Controller::scoreLoops() {
    if (!body) return;
    const float z = body->transform().eulerAngles().z;
    // The flag remembers the upside-down moment until a score clears it. Angles of 200, 215, 300
    // and 325 arm at 215 and score a backflip at 325; angles of 215, 100 and 25 score a frontflip
    // at 25.
    if (z > 210.0f && z < 220.0f) flip = true;
    if (z > 320.0f && flip)
        addLoopScore(backflipParticle.get(), backflipPoints);
    else if (z < 30.0f && flip)
        addLoopScore(frontflipParticle.get(), frontflipPoints);
}

// Clearing flip makes a loop pay once: the bike may stay above 320 degrees for many frames, but
// has to be upside down again before it can score.
void Motorcycle_Controller::addLoopScore(ParticleSystem* particle, int points) {
    flip = false;
    if (particle) particle->emit(1);
    score += points;
    refreshScoreText();
}

void Motorcycle_Controller::refreshScoreText() {
    if (scoreText) scoreText->setText("SCORE : " + std::to_string(score));
}

void Motorcycle_Controller::lean() {
    if (!hips) return;
    // The share t is taken of the remaining gap, so the rider eases towards the target: with
    // leanSpeed 5 and a 0.02 s frame, t is 0.1, a tenth of the gap. The clamp stops a long frame
    // from overshooting. Once the control is released the last target stays in place.
    const float t = Mathf::clamp01(leanSpeed * Time::deltaTime());
    if (left) hips->setTargetPosition(glm::mix(hips->targetPosition(), leanBackwardTargetPosition, t));
    if (right) hips->setTargetPosition(glm::mix(hips->targetPosition(), leanForwardTargetPosition, t));
}

void Motorcycle_Controller::throttlePitch() {
    // The test on speed guards the division in the next line.
    if (accelerate && rearWheel && speed != 0.0f)
        pitch = 1.0f + glm::length(rearWheel->angularVelocity()) / speed * 2.0f * Time::deltaTime();
    else
        pitch -= pitchFall * Time::deltaTime();
    pitch = Mathf::clamp(pitch, minPitch, maxPitch);
}

// Hands the pitch to the audio source in every state. After a crash nothing raises it again, so it
// sinks by 2 a second to the lower limit: from 1.0 to 0.5 in a quarter of a second.
void Motorcycle_Controller::settlePitch() {
    pitch = Mathf::clamp(pitch - pitchFall * Time::deltaTime(), minPitch, maxPitch);
    if (audioSource) audioSource->setPitch(pitch);
}

void Motorcycle_Controller::handleCrash() {
    // The hand's transform has to be read before the joint it is reached through is destroyed.
    pointCameraAt(leftHand ? &leftHand->transform() : nullptr);
    Object::destroy(leftHand.get());
    Object::destroy(rightHand.get());
    Object::destroy(leftFoot.get());
    Object::destroy(rightFoot.get());
    Object::destroy(hips.get());
    // The rider is loose now, so he may collide with the bike he was kept apart from while
    // attached.
    setRiderSeparate(false);
    // Without constraints the parts can tumble in any direction; a 2D ride keeps whatever
    // constraints it has.
    if (!is2D)
        for (const Ref<Rigidbody>& part : {body, frontFork, frontWheel, rearFork, rearWheel})
            if (part) part->setConstraints(RigidbodyConstraints::None);
    isControllable = false;
    // Update tests this flag, so the joints are cut and the camera is moved once per crash.
    crashed = true;
}

// The follower component to retarget depends on is2D. With no main camera, no target or no such
// component, the camera is left as it is.
void Motorcycle_Controller::pointCameraAt(Transform* target) {
    Camera* camera = Camera::main();
    if (!camera || !target) return;
    if (is2D) {
        if (auto* follow = camera->getComponent<CameraFollow2D>()) follow->target = target;
    } else if (auto* follow = camera->getComponent<CameraController>()) {
        follow->target = target;
    }
}

// Touches that land on the on-screen controls belong to those controls, not to the ride. On a desktop
// the mouse stands in for the first touch; a stray click on the game view is no request.
bool Motorcycle_Controller::firstTouchBegan(int touchesNeeded) const {
    if (Input::touchCount() < touchesNeeded) return false;
    const Touch first = Input::getTouch(0);
    if (first.phase != TouchPhase::Began) return false;
    const Vector3 mouse = Input::mousePosition();
    if (Input::getMouseButtonDown(0) && first.position == Vector2(mouse.x, mouse.y)) return false;
    // With no event system there is no interface to claim the touch, so it counts as a request.
    auto* events = Runtime::current().findModule<EventSystem>();
    return !events || !events->raycast(first.position);
}

// The test on crashed keeps the R key from wiping the score in the middle of a ride.
void Motorcycle_Controller::resetScoreOnRequest() {
    if ((Input::getKeyDown(KeyCode::R) || firstTouchBegan(2)) && crashed) score = 0;
}

// Does nothing until Checkpoint::lastPoint is set. It does not ask for a crash, so a ride still
// under way can be given up too.
void Motorcycle_Controller::respawnOnRequest() {
    if (!Checkpoint::lastPoint) return;
    if (!Input::getKeyDown(KeyCode::C) && !firstTouchBegan(1)) return;
    Debug::log("hahaha");
    Checkpoint::Reset();
    Object::destroy(&gameObject());
}

// With throttle and brake both held, both opposite impulses are applied in the same step. The
// ground is probed last, so drive places the dirt by the onGround of the step before.
void Motorcycle_Controller::FixedUpdate() {
    if (isControllable) {
        drive();
        applyBrake();
        probeGround();
    } else if (dirt) {
        dirt->stop();
    }
    animateRider();
}

void Motorcycle_Controller::drive() {
    if (!accelerate) {
        if (dirt) dirt->stop();
        return;
    }
    if (!rearWheel) return;
    setRotationFrozen(*rearWheel, false);
    // Negative z is the driving direction, and applyBrake passes the same amount with a positive
    // sign. At speed 60 and a 0.02 s step the impulse is -1.2.
    turnRearWheel(-speed * Time::deltaTime());
    if (!dirt) return;
    if (onGround) {
        // The effect is started only when idle, but moved on each grounded step so that it keeps
        // up with the wheel.
        if (!dirt->isPlaying()) dirt->play();
        dirt->transform().setPosition(rearWheel->position());
    } else {
        dirt->stop();
    }
}

void Motorcycle_Controller::applyBrake() {
    if (!rearWheel) return;
    if (brake) {
        setRotationFrozen(*rearWheel, true);
        setRotationFrozen(*rearWheel, false);
        turnRearWheel(speed * Time::deltaTime());
    } else {
        setRotationFrozen(*rearWheel, false);
    }
}

// The engine and the brake turn the wheel against the frame: what the wheel takes, the frame takes back the
// other way, so the bike's spin is kept. In the air the throttle lifts the nose and the brake drops it. A wheel
// at about its top spin takes nothing more, and gives the frame nothing.
void Motorcycle_Controller::turnRearWheel(float impulse) {
    rearWheel->addTorque({0.0f, 0.0f, impulse}, ForceMode::Impulse);
    if (!rearFork) return;
    const float spin = rearWheel->angularVelocity().z;
    // A positive product means the impulse pushes the way the wheel already turns. With a cap of
    // 60 the limit is 58.8: at a spin of -59 the throttle passes nothing to the frame, while the
    // brake, having the opposite sign, still does.
    if (spin * impulse > 0.0f && std::abs(spin) >= rearWheel->maxAngularVelocity() * 0.98f) return;
    rearFork->addTorque({0.0f, 0.0f, -impulse}, ForceMode::Impulse);
}

void Motorcycle_Controller::probeGround() {
    if (!rearWheel || !body) return;
    // The ray follows the body's own down direction, not the world's, so it still points past the
    // wheel at the ground on a slope.
    const bool found = Physics::raycast(rearWheel->position(), -body->transform().up(), hit, groundProbeLength);
    // The found test comes first because hit is a member and could still hold an earlier contact.
    onGround = found && hit.collider && hit.collider->gameObject().compareTag("Ground");
}

// Takes the axes themselves, not the control flags, and is called outside the control test, so the
// animator keeps receiving input after a crash.
void Motorcycle_Controller::animateRider() {
    if (!CharAnimator) return;
    CharAnimator->setFloat("posex", Input::getAxisRaw("Horizontal"));
    CharAnimator->setFloat("posey", Input::getAxisRaw("Vertical"));
}

STUNTLINE_COMPONENT(Motorcycle_Controller);
