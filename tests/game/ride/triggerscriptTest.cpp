/*
 * Checks which effects a trigger sets off from its name when a rider enters it. TrackPiece gives
 * one triggerscript everything it can act on, with each object in its untouched state: sounds
 * silent, sparkles hidden, animators disabled, plank held. runInto moves a tagged rider into the
 * trigger, and effects() then turns the changed objects into a set of labels. Comparing whole sets
 * catches missing effects as well as extra ones.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/lerpRotation.h"
#include "game/ride/CameraController.h"
#include "game/ride/triggerscript.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

#include <set>

using namespace MotorcycleTrack;

namespace {

// One named trigger with everything it may act on, and a rider to run into it.
struct TrackPiece {
    explicit TrackPiece(const std::string& name) {
        plank = GameObject::create("Plank");
        plankBody = plank->addComponent<Rigidbody>();
        // The plank starts kinematic and without gravity, and "plank falls" is reported only when
        // both have been changed.
        plankBody->setIsKinematic(true);
        plankBody->setUseGravity(false);
        trigger = box(name, "Untagged", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, true);
        // The trigger hangs below the plank, so the Rigidbody that falls belongs to its parent.
        trigger->transform().setParent(&plank->transform());
        script = trigger->addComponent<triggerscript>();
        script->coinAudio = sound("Coin");
        script->checkpointClip = sound("Ring");
        script->Hitparticle = hidden("CoinSparkle");
        script->Hitparticle1 = hidden("RingSparkle");
        script->bridgeAnimator = GameObject::create("BridgeDeck");
        // The script is given a child of the object with the Animator. This shows that the bridge
        // is animated through a parent, which animates() also searches.
        script->bridgeAnimator->transform().setParent(&animated("Bridge")->transform());
        script->downPlank = animated("DownPlank");
        script->upPlank = animated("UpPlank");
        script->mainCamera = GameObject::create("Main Camera");
        camera = script->mainCamera->addComponent<CameraController>();
        script->fireOpeners = {hidden("Fire1"), hidden("Fire2")};
    }
    static Ref<AudioSource> sound(const std::string& name) {
        auto* source = GameObject::create(name)->addComponent<AudioSource>();
        // Play on awake is off, so a playing source means that the script started it.
        source->setPlayOnAwake(false);
        source->setClip(quietClip(name));
        return source;
    }
    static GameObject* hidden(const std::string& name) {
        GameObject* o = GameObject::create(name);
        o->setActive(false);
        return o;
    }
    static GameObject* animated(const std::string& name) {
        GameObject* o = GameObject::create(name);
        o->addComponent<Animator>()->setEnabled(false);
        return o;
    }
    void runInto(const std::string& tag, TestRuntime& rt) {
        // The rider starts ten units away and gets a frame there before being moved in. The
        // trigger is thus entered by a rider already in the simulation, after the scene has run
        // its first frame.
        GameObject* rider = box("Rider", tag, {-10.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        rider->addComponent<Rigidbody>()->setUseGravity(false);
        rt.stepFrames(1);
        rider->transform().setPosition({0.0f, 1.0f, 0.0f});
        rt.stepFrames(2);
    }
    static bool animates(const Ref<GameObject>& o) { return o->getComponentInParent<Animator>()->enabled(); }
    std::set<std::string> effects() const {
        std::set<std::string> seen;
        // A sound and its sparkle share one label, so either of them missing makes the label
        // disappear and the comparison fail.
        if (script->coinAudio->isPlaying() && script->Hitparticle->activeSelf()) seen.insert("coin");
        if (script->checkpointClip->isPlaying() && script->Hitparticle1->activeSelf()) seen.insert("ring");
        if (!trigger->activeSelf()) seen.insert("gone");
        if (!plankBody->isKinematic() && plankBody->useGravity()) seen.insert("plank falls");
        if (animates(script->bridgeAnimator)) seen.insert("bridge");
        if (animates(script->downPlank)) seen.insert("down plank");
        if (animates(script->upPlank)) seen.insert("up plank");
        if (camera->changeOffset) seen.insert("far");
        if (camera->followPlayer == CameraController::followplayerState::Stop) seen.insert("camera stops");
        if (script->fireOpeners[0]->activeSelf() && script->fireOpeners[1]->activeSelf()) seen.insert("fire");
        return seen;
    }

    GameObject* plank = nullptr;
    Rigidbody* plankBody = nullptr;
    GameObject* trigger = nullptr;
    triggerscript* script = nullptr;
    CameraController* camera = nullptr;
};

}  // namespace

// Names are matched by the parts they contain: "default (3)" still counts as a coin, and "default
// Circle" gives coin and ring together. "GoUpPlank" starts both planks, while "GoDownPlank" starts
// one.
TEST(triggerscript, EachNameHasItsEffectAndSeveralMayMatch) {
    struct Case {
        const char* name;
        std::set<std::string> effects;
    } cases[] = {
        {"default (3)", {"coin", "gone"}},
        {"Circle", {"ring", "gone"}},
        {"default Circle", {"coin", "ring", "gone"}},
        {"bridge_stick-triiger", {"plank falls"}},
        {"bridgeAnimator", {"bridge"}},
        {"GoDownPlank", {"down plank"}},
        {"GoUpPlank", {"down plank", "up plank"}},
        {"OffsetTrue", {"far", "gone"}},
        {"OffsetFalse", {"gone"}},
        {"WaterColorQuad", {"camera stops"}},
        {"fireopener", {"fire"}},
        {"Rock", {}},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        TrackPiece piece(c.name);
        // OffsetFalse begins with the far offset already on, so the missing "far" label proves
        // that the trigger switched it off.
        piece.camera->changeOffset = std::string(c.name) == "OffsetFalse";
        piece.runInto("Player", rt);
        // The wait outlasts the plank's fifth of a second, the one delayed effect in the table.
        rt.stepSeconds(0.25);
        EXPECT_EQ(piece.effects(), c.effects) << c.name;
    }
}

TEST(triggerscript, OnlyTheRiderSetsItOff) {
    TestRuntime rt;
    // The name would set off coin, ring, fire and offset at once, so an empty set shows that the
    // rider's tag is checked before any of them.
    TrackPiece piece("default Circle fireopener OffsetTrue");
    piece.runInto("Ground", rt);
    EXPECT_TRUE(piece.effects().empty());
}

TEST(triggerscript, TheBridgePlankFallsAFifthOfASecondLater) {
    TestRuntime rt;
    TrackPiece piece("bridge_stick-triiger");
    piece.runInto("Player", rt);
    rt.stepSeconds(0.1);
    EXPECT_TRUE(piece.plankBody->isKinematic());
    // The two waits add up to 0.25 s, placing one check before the 0.2 s delay ends and the other
    // after it.
    rt.stepSeconds(0.15);
    EXPECT_FALSE(piece.plankBody->isKinematic());
}

TEST(triggerscript, ThePlaneTriggerStartsTheRotateToTargetComponent) {
    TestRuntime rt;
    TrackPiece piece("PlaneRotTrigger");
    piece.script->rotatingPlane = GameObject::create("Plane");
    auto* component = piece.script->rotatingPlane->addComponent<lerpRotation>();
    // The component is disabled beforehand, so finding it enabled can only be the trigger's doing.
    component->setEnabled(false);
    piece.runInto("Player", rt);
    EXPECT_TRUE(component->enabled());
}
