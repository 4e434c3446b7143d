/*
 * Checks what the rider's body sensor does when something touches it: a finish, a harmless piece
 * of track, or a crash. The tests put a tagged box on the sensor for a moment, then read static
 * flags, playing sounds and the complete and fail panels. The flags finish, crash and
 * isControllable belong to the classes, not to one bike, so they outlast a destroyed bike.
 * Whichever of finish and crash comes first decides which panel can open.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/ride/BodyTrigger.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

// The jointed bike hanging still in the air; things are put against the rider's body sensor.
class BodySensor : public ::testing::Test {
protected:
    BodySensor() : rt(options()) {
        nameRideLayers();
        flow = rideFlow();
        // The texts are made before the bike and are not handed to the sensor, so it has to find
        // them itself when it starts.
        winText = GameObject::createUI("win text")->addComponent<Text>();
        crashText = GameObject::createUI("crash text")->addComponent<Text>();
        bike = spawn({0.0f, 10.0f, 0.0f});
        sensor = bike->gameObject().transform().find("Rider/Hips/Torso")->gameObject().getComponent<BodyTrigger>();
        // Sounds and colours are set after spawning but before the first frame, in time for the
        // sensor's start.
        sensor->bonesCrackSound = quietClip("bones");
        sensor->hitSound = quietClip("hit");
        sensor->oohCrowdSound = quietClip("ooh");
        sensor->winTextColor = Color::yellow();
        sensor->crashTextColor = Color::red();
        // Without gravity the bike stays at height 10 instead of falling while a test waits.
        for (Rigidbody* part : bike->gameObject().getComponentsInChildren<Rigidbody>()) part->setUseGravity(false);
        rt.stepFrames(1);
    }
    void touch(const std::string& tag) {
        // Centred on the sensor to make sure of contact; the frame after the destroy clears the
        // box away before the next touch.
        GameObject* thing = box("Thing", tag, sensor->transform().position(), {0.6f, 0.6f, 0.6f}, true);
        rt.stepFrames(2);
        Object::destroy(thing);
        rt.stepFrames(1);
    }
    int soundsPlaying() const {
        int n = 0;
        for (AudioSource* s : sensor->gameObject().getComponents<AudioSource>()) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    TestRuntime rt;
    GamePlayManager* flow = nullptr;
    Text* winText = nullptr;
    Text* crashText = nullptr;
    Motorcycle_Controller* bike = nullptr;
    BodyTrigger* sensor = nullptr;
};

}  // namespace

TEST_F(BodySensor, HidesAndColoursTheRideTextsAtStart) {
    EXPECT_FALSE(winText->enabled());
    EXPECT_FALSE(crashText->enabled());
    EXPECT_EQ(winText->color(), Color::yellow());
    EXPECT_EQ(crashText->color(), Color::red());
    EXPECT_EQ(soundsPlaying(), 0);
}

TEST_F(BodySensor, TheFinishCompletesTheLevelAndLocksTheRearWheelHalfASecondLater) {
    touch("Finish");
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    rt.stepSeconds(0.5);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    // Masked, so that other constraints on the wheel don't matter.
    EXPECT_EQ(bike->rearWheel->constraints() & RigidbodyConstraints::FreezeRotation,
              RigidbodyConstraints::FreezeRotation);
    EXPECT_FALSE(flow->completepanal->activeSelf());
    // The panel is still hidden after half a second and is up after 0.5 + 1.6 = 2.1 seconds.
    rt.stepSeconds(1.6);
    EXPECT_TRUE(flow->completepanal->activeSelf());
}

TEST_F(BodySensor, TrackFurnitureIsNoCrash) {
    for (const char* tag : {"Checkpoint", "RotatePlane", "coin", "bridgePlank", "bridgeAnimator"}) touch(tag);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_FALSE(flow->failPanal->activeSelf());
}

TEST_F(BodySensor, AnythingElseIsOneCrashWithItsSoundsAndTheFailedPanel) {
    touch("Ground");
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_EQ(soundsPlaying(), 3);
    EXPECT_TRUE(flow->failPanal->activeSelf());
    // Hidden by hand, so that a second crash would show by opening it again.
    flow->failPanal->setActive(false);
    touch("Obstacle");
    EXPECT_FALSE(flow->failPanal->activeSelf()) << "one crash per motorcycle";
}

TEST_F(BodySensor, AFinishAfterACrashDoesNothing) {
    touch("Ground");
    touch("Finish");
    EXPECT_FALSE(BodyTrigger::finish);
    // Longer than the 2.1 seconds in which a counted finish brings up its panel.
    rt.stepSeconds(3.0);
    EXPECT_FALSE(flow->completepanal->activeSelf());
}

TEST_F(BodySensor, ACrashAfterTheFinishPlaysItsSoundsButFailsNothing) {
    touch("Finish");
    touch("Ground");
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_EQ(soundsPlaying(), 3);
    EXPECT_FALSE(flow->failPanal->activeSelf());
}

TEST_F(BodySensor, ANewMotorcycleClearsTheCrash) {
    touch("Ground");
    Object::destroy(&bike->gameObject());
    bike = spawn({10.0f, 10.0f, 0.0f});
    rt.stepFrames(1);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
}
