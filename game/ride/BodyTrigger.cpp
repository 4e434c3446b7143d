/*
 * Turns what the rider's body touches into the outcome of a ride. Start hides the two result texts
 * and gives each crash sound its own audio source; from then on OnTriggerEnter sorts each contact
 * into the finish, a crash or nothing. The outcome is kept in the statics finish and
 * Motorcycle_Controller::crash, which also decide how later contacts are treated, and is passed by
 * message to the object named GamePlayManager. A finish additionally schedules stopBike.
 */
#include "game/ride/BodyTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/ride/Motorcycle_Controller.h"

#include <array>

namespace {

constexpr float stopDelay = 0.5f;

const ClassState::Registrar reset{[] { BodyTrigger::finish = false; }};

// Track furniture the rider passes through without crashing.
bool isHarmless(const std::string& tag) {
    static const std::array<const char*, 6> tags{"Checkpoint", "RotatePlane", "coin",
                                                 "Finish",     "bridgePlank", "bridgeAnimator"};
    for (const char* t : tags)
        if (tag == t) return true;
    return false;
}

void play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

}  // namespace

void BodyTrigger::reflect(Reflect<BodyTrigger>& r) {
    r.field("bonesCrackSound", &BodyTrigger::bonesCrackSound)
        .field("hitSound", &BodyTrigger::hitSound)
        .field("oohCrowdSound", &BodyTrigger::oohCrowdSound)
        .field("winTextColor", &BodyTrigger::winTextColor)
        .field("crashTextColor", &BodyTrigger::crashTextColor)
        .method("stopBike", &BodyTrigger::stopBike);
}

void BodyTrigger::Start() {
    finish = false;
    prepareText("win text", winTextColor);
    prepareText("crash text", crashTextColor);
    // The sensor sits inside its parent's collider hierarchy, so this pair is excluded to keep the
    // two from reporting each other.
    ignoreParentCollider();
    bonesCrackSource_ = addSource(bonesCrackSound);
    hitSource_ = addSource(hitSound);
    oohCrowdSource_ = addSource(oohCrowdSound);
}

void BodyTrigger::prepareText(const char* name, const Color& color) {
    GameObject* found = GameObject::find(name);
    Text* text = found ? found->getComponent<Text>() : nullptr;
    if (!text) return;
    text->setEnabled(false);
    text->setColor(color);
}

void BodyTrigger::ignoreParentCollider() {
    Transform* parent = transform().parent();
    Collider* own = getComponent<Collider>();
    Collider* parentCollider = parent ? parent->gameObject().getComponent<Collider>() : nullptr;
    if (own && parentCollider) Physics::ignoreCollision(own, parentCollider);
}

Ref<AudioSource> BodyTrigger::addSource(const std::shared_ptr<AudioClip>& clip) {
    auto* source = gameObject().addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(clip);
    return source;
}

void BodyTrigger::OnTriggerEnter(Collider* other) {
    const std::string& tag = other->gameObject().tag();
    // A finish touched after a crash does not count: it skips this branch and is dropped by the
    // next test.
    if (tag == "Finish" && !Motorcycle_Controller::crash) {
        reachFinish();
        return;
    }
    if (isHarmless(tag) || Motorcycle_Controller::crash) return;
    crashInto();
}

void BodyTrigger::reachFinish() {
    finish = true;
    // The call is made by name after half a second, so stopBike has to stay registered in reflect
    // under exactly this string.
    invoke("stopBike", stopDelay);
    tellRideFlow("levelCompleted");
}

void BodyTrigger::crashInto() {
    // Set first, this flag makes OnTriggerEnter drop later contacts, so the sounds and the failure
    // message are not repeated for every part the body hits.
    Motorcycle_Controller::crash = true;
    play(bonesCrackSource_);
    play(hitSource_);
    play(oohCrowdSource_);
    // A crash after the finish is still heard and still sets the flag, but it cannot turn a
    // completed level into a failed one.
    if (!finish) tellRideFlow("levelFailed");
}

void BodyTrigger::tellRideFlow(const std::string& step) {
    GameObject* flow = GameObject::find("GamePlayManager");
    if (!flow) {
        Debug::logError("BodyTrigger: no object named \"GamePlayManager\" for " + step);
        return;
    }
    flow->sendMessage(step);
}

void BodyTrigger::stopBike() {
    // Control ends before the bike is looked up, so it is taken away even when the root has no
    // controller or no rear wheel.
    Motorcycle_Controller::isControllable = false;
    auto* bike = transform().root().gameObject().getComponent<Motorcycle_Controller>();
    if (!bike || !bike->rearWheel) return;
    // The flag is added to the existing constraints, so axes that were already frozen stay frozen.
    bike->rearWheel->setConstraints(bike->rearWheel->constraints() | RigidbodyConstraints::FreezeRotation);
}

STUNTLINE_COMPONENT(BodyTrigger);
