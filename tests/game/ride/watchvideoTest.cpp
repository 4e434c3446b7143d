/*
 * Checks how a bike is put back at the last "watchVideo" trigger it passed, either after a watched
 * video or by the in-game resume. The fixture places that trigger at x 0 and a coin trigger at x
 * 10, and rideTo() moves the body into them. Both ways back hold the body kinematic for a moment,
 * but only the video path slows time and logs "watching".
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/watchvideo.h"
#include "tests/game/ride/MotorcycleTrack.h"

#include <gtest/gtest.h>

using namespace MotorcycleTrack;

namespace {

class RestartPoint : public ::testing::Test {
protected:
    RestartPoint() {
        GameObject* bikeObject = box("Bike", "Player", {-10.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        body = bikeObject->addComponent<Rigidbody>();
        // Without gravity the body keeps the height of 1 that rideTo() gives it and cannot fall
        // out of the triggers between steps.
        body->setUseGravity(false);
        revive = bikeObject->addComponent<watchvideo>();
        revive->posToRestart = GameObject::create("RestartMarker");
        revive->failPanal = GameObject::create("FailPanel");
        box("VideoPoint", "watchVideo", {0.0f, 1.0f, 0.0f}, {1.0f, 3.0f, 3.0f}, true);
        box("Coin", "coin", {10.0f, 1.0f, 0.0f}, {1.0f, 3.0f, 3.0f}, true);
        rt.stepFrames(1);
    }
    // The body is placed, not driven, so the frames stepped afterwards are what let physics report
    // the trigger it now overlaps.
    void rideTo(float x, float angle = 0.0f) {
        body->setPosition({x, 1.0f, 0.0f});
        body->setRotation(Rotation::euler(0.0f, 0.0f, angle));
        rt.stepFrames(2);
    }

    TestRuntime rt;
    Rigidbody* body = nullptr;
    watchvideo* revive = nullptr;
};

}  // namespace

TEST_F(RestartPoint, TheLastVideoTriggerPassedIsWhereAWatchedVideoPutsTheBike) {
    rideTo(0.0f, 15.0f);
    EXPECT_TRUE(rt.log().contains("triggerd"));
    // The coin is entered at 40 degrees, so the 15 degrees read after the revive must come from
    // the video trigger.
    rideTo(10.0f, 40.0f);
    EXPECT_NEAR(revive->posToRestart->transform().position().x, 0.0f, 1e-4f) << "only \"watchVideo\" triggers count";
    // Silenced first, so the 0.6 read at the end has to come from the revive.
    AudioListener::setVolume(0.0f);

    revive->watchedViedo();
    EXPECT_TRUE(rt.log().contains("watching"));
    EXPECT_TRUE(rt.log().contains("(0.0, 1.0, 0.0)"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->transform().eulerAngles().z, 15.0f, 1e-3f);
    rt.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(revive->failPanal->activeSelf());
}

TEST_F(RestartPoint, TheInGameResumeKeepsTimeRunningAndLetsGoAfterAThirdOfASecond) {
    rideTo(0.0f);
    rideTo(10.0f);
    revive->ResumeInGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(body->isKinematic());
    // The hold lasts about a third of a second: still on at 0.2, released by 0.35.
    rt.stepSeconds(0.2);
    EXPECT_TRUE(body->isKinematic());
    rt.stepSeconds(0.15);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(rt.log().contains("watching"));
}
