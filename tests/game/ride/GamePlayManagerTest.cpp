#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ride/GamePlayManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class MenuRide : public ::testing::Test {
protected:
    MenuRide() : rt(fixtures()) {
        EXPECT_TRUE(rt.useProfile("tests/fixtures/ride/profile.yaml"));
        manager = rt.make("GamePlayManager")->addComponent<GamePlayManager>();
        manager->pausePannal = panel("PausePanel");
        manager->completepanal = panel("CompletePanel");
        manager->failPanal = panel("FailPanel");
        manager->controls = panel("Controls");
        manager->cinmaCam = rt.make("CinemaCamera");
        rt.stepFrames(1);
    }
    static TestRuntime::Options fixtures() {
        TestRuntime::Options o;
        o.assetsDir = "tests/fixtures/ride";
        return o;
    }
    GameObject* panel(const std::string& name) {
        GameObject* o = rt.make(name);
        o->setActive(false);
        return o;
    }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }

    TestRuntime rt;
    GamePlayManager* manager = nullptr;
};

}  // namespace

TEST_F(MenuRide, PauseStopsTimeAndSoundAndResumeComesBackAtTheRideVolume) {
    AudioListener::setVolume(0.3f);
    manager->Pause();
    EXPECT_TRUE(manager->pausePannal->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    for (const bool shortName : {true, false}) {
        manager->Pause();
        if (shortName)
            manager->res();
        else
            manager->resume();
        EXPECT_FALSE(manager->pausePannal->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f) << "not the 0.3 from before the pause";
    }
}

TEST_F(MenuRide, TheIntroHandsOverAndTheResultPanelsOpen) {
    manager->startGame();
    EXPECT_FALSE(manager->cinmaCam->activeSelf());
    EXPECT_TRUE(manager->controls->activeSelf());
    manager->levelFailed();
    EXPECT_TRUE(manager->failPanal->activeSelf());

    manager->levelCompleted();
    rt.stepSeconds(1.9);
    EXPECT_FALSE(manager->completepanal->activeSelf());
    Time::setTimeScale(0.0f);
    rt.stepSeconds(1.0);
    EXPECT_FALSE(manager->completepanal->activeSelf()) << "game time stands still";
    Time::setTimeScale(1.0f);
    rt.stepSeconds(0.2);
    EXPECT_TRUE(manager->completepanal->activeSelf());
}

TEST_F(MenuRide, RestartHomeAndNextChangeScenes) {
    manager->Restart();
    rt.stepFrames(1);
    EXPECT_EQ(activeScene(), "scene1");

    rt.make("GamePlayManager")->addComponent<GamePlayManager>()->Home();
    rt.stepFrames(1);
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(MenuRide, NextRestoresTimeAndLoadsTheMenuAfterAFiftiethOfASecond) {
    Time::setTimeScale(0.0f);
    manager->Next();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    rt.stepFrames(1);
    EXPECT_NE(activeScene(), "MainMenu") << "a sixtieth of a second is not yet enough";
    rt.stepFrames(3);
    EXPECT_EQ(activeScene(), "MainMenu");
}
