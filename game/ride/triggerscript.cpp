/*
 * Matches its own object's name against a list of fragments when the player enters, and runs the
 * action of each fragment found. The tests are independent and run in order, so an earlier action
 * that deactivates the object can affect a later one. Actions work on linked objects, and an empty
 * link simply skips its part. Pickups and camera switches deactivate their object and so work
 * once; the other triggers stay active and can fire again.
 */
#include "game/ride/triggerscript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/CameraController.h"

namespace {

constexpr float plankDropDelay = 0.2f;

// Looks on the linked object and up through its parents, so the link may point at a child of the
// animated object.
void enableAnimatorOf(const Ref<GameObject>& object) {
    if (!object) return;
    if (auto* animator = object->getComponentInParent<Animator>()) animator->setEnabled(true);
}

}  // namespace

void triggerscript::reflect(Reflect<triggerscript>& r) {
    r.field("rotatingPlane", &triggerscript::rotatingPlane)
        .field("coinAudio", &triggerscript::coinAudio)
        .field("checkpointClip", &triggerscript::checkpointClip)
        .field("Hitparticle", &triggerscript::Hitparticle)
        .field("Hitparticle1", &triggerscript::Hitparticle1)
        .field("bridgeAnimator", &triggerscript::bridgeAnimator)
        .field("downPlank", &triggerscript::downPlank)
        .field("upPlank", &triggerscript::upPlank)
        .field("mainCamera", &triggerscript::mainCamera)
        .field("fireOpeners", &triggerscript::fireOpeners);
}

// A case-sensitive substring match: "GoUpPlank (2)" still counts as "GoUpPlank".
bool triggerscript::named(const char* part) const { return gameObject().name().find(part) != std::string::npos; }

void triggerscript::OnTriggerEnter(Collider* other) {
    if (!other->gameObject().compareTag("Player")) return;
    if (named("PlaneRotTrigger")) rotatePlane();
    if (named("default")) collect(coinAudio, Hitparticle);
    if (named("Circle")) collect(checkpointClip, Hitparticle1);
    // collect() above may have switched this object off in the same call, and a coroutine needs an
    // active object to run on.
    if (named("bridge_stick-triiger") && gameObject().activeInHierarchy()) startCoroutine(dropPlank());
    if (named("bridgeAnimator")) enableAnimatorOf(bridgeAnimator);
    if (named("GoDownPlank")) enableAnimatorOf(downPlank);
    if (named("GoUpPlank")) {
        enableAnimatorOf(downPlank);
        enableAnimatorOf(upPlank);
    }
    if (named("OffsetTrue")) setCameraOffset(true);
    if (named("OffsetFalse")) setCameraOffset(false);
    if (named("WaterColorQuad")) stopCamera();
    if (named("fireopener")) openFire();
}

void triggerscript::rotatePlane() {
    if (!rotatingPlane) return;
    // The rotate-to-target component is an ambient behaviour; it is reached by its registered name.
    if (auto* rotation = dynamic_cast<Behaviour*>(rotatingPlane->componentOfType("lerpRotation")))
        rotation->setEnabled(true);
}

// Coins and rings: a sound, an effect, and the pickup disappears.
void triggerscript::collect(const Ref<AudioSource>& sound, const Ref<GameObject>& effect) {
    if (sound) sound->play();
    if (effect) effect->setActive(true);
    gameObject().setActive(false);
}

Routine triggerscript::dropPlank() {
    co_await WaitForSeconds{plankDropDelay};
    // Gravity has no effect on a kinematic body, so both settings must change for the plank to
    // fall.
    if (auto* plank = getComponentInParent<Rigidbody>()) {
        plank->setUseGravity(true);
        plank->setIsKinematic(false);
    }
}

void triggerscript::setCameraOffset(bool far) {
    if (mainCamera)
        if (auto* camera = mainCamera->getComponent<CameraController>()) camera->changeOffset = far;
    // Done even without a camera, so the switch is spent either way.
    gameObject().setActive(false);
}

void triggerscript::stopCamera() {
    if (!mainCamera) return;
    if (auto* camera = mainCamera->getComponent<CameraController>())
        camera->followPlayer = CameraController::followplayerState::Stop;
}

void triggerscript::openFire() {
    for (const Ref<GameObject>& opener : fireOpeners)
        if (opener) opener->setActive(true);
}

STUNTLINE_COMPONENT(triggerscript);
