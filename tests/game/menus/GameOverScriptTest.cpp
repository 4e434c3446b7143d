/*
 * Checks the game-over screen: enabling it stops the engine sound, and its buttons reload the
 * level or go to the main menu. The fixture loads a level, listens for the sound event and builds
 * the screen inactive, so a test decides when it is enabled.
 */
#include "engine/core/SceneManager.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/menus/GameOverScript.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RideEnd : public ::testing::Test {
protected:
    RideEnd() {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/profile.yaml"));
        SceneManager::loadScene("GarageLevel");
        rt.stepFrames(1);
        // The token's address identifies this subscription, and the destructor needs the same one
        // to remove it.
        KivEvents::StopLoopSound.subscribe(&token,
                                           [this](const Sender& s, const EventArgs&) { stopped.push_back(s.text()); });
        GameObject* object = rt.make("GameOver");
        object->setActive(false);
        screen = object->addComponent<GameOverScript>();
    }
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    ~RideEnd() override { KivEvents::StopLoopSound.unsubscribe(&token); }
    void release(const Sender& button) {
        KivButton::buttonUp.raise(button, EventArgs::empty());
        // Gives a scene load asked for by the button a frame to happen before the test looks.
        rt.stepFrames(1);
    }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }

    TestRuntime rt;
    int token = 0;
    std::vector<std::string> stopped;
    GameOverScript* screen = nullptr;
};

}  // namespace

TEST_F(RideEnd, StopsTheEngineLoopAndIgnoresOtherButtons) {
    screen->gameObject().setActive(true);
    EXPECT_EQ(stopped, std::vector<std::string>{"EngineSound"});
    for (const Sender& other : {Sender("Play"), Sender("PlayAgainX"), Sender("mainmenu"), Sender()}) release(other);
    EXPECT_EQ(activeScene(), "GarageLevel");
}

TEST_F(RideEnd, PlayAgainReloadsTheLevelAndMainMenuLeavesIt) {
    screen->gameObject().setActive(true);
    release("PlayAgain");
    EXPECT_EQ(activeScene(), "GarageLevel");
    // The scene name is the same after a reload; the disappearance of this object, made at run
    // time, is the proof.
    EXPECT_EQ(rt.object("GameOver"), nullptr) << "the level was loaded afresh";

    // The earlier screen went with the old scene, so its pointer must not be used again.
    screen = rt.make("GameOver")->addComponent<GameOverScript>();
    rt.stepFrames(1);
    release("MainMenu");
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(RideEnd, ADisabledScreenHearsNoButtons) {
    screen->gameObject().setActive(true);
    screen->gameObject().setActive(false);
    release("MainMenu");
    EXPECT_EQ(activeScene(), "GarageLevel");
}
