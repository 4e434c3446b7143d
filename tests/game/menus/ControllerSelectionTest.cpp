/*
 * Checks the steering choice: releasing a mode button stores the controller, slides the selection
 * menu and shows the loading screen. Buttons are simulated by raising the shared button event with
 * the button's name as sender. MenuTweenRecorder collects the names of the menus that slide.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/base/KivButton.h"
#include "game/menus/ControllerSelection.h"
#include "game/menus/Menus.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class SteeringChoice : public ::testing::Test {
protected:
    SteeringChoice() {
        controls = rt.make("Controls")->addComponent<ControllerSelection>();
        loading = rt.make("Loading");
        // Starts hidden, since the component acts differently when the loading screen is already
        // up.
        loading->setActive(false);
        controls->LoadingScreen = loading;
        rt.stepFrames(1);
    }
    static void release(const Sender& button) { KivButton::buttonUp.raise(button, EventArgs::empty()); }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    ControllerSelection* controls = nullptr;
    GameObject* loading = nullptr;
};

}  // namespace

TEST_F(SteeringChoice, EachModeIsRememberedAndLeadsToTheLoadingScreen) {
    struct Case {
        const char* button;
        int controller;
    } cases[] = {{"TouchMode", 1}, {"TiltMode", 0}};
    for (const Case& c : cases) {
        loading->setActive(false);
        Menus::currentMenu = MenuStates::ControllerSelection;
        // Deliberately a different menu from the expected one, so the later check proves that the
        // choice wrote it.
        Menus::previousMenu = MenuStates::mainMenu;
        tweens.names.clear();
        release(c.button);
        // The default of -1 tells a missing entry from tilt, which is stored as 0.
        EXPECT_EQ(PlayerPrefs::getInt("Controller", -1), c.controller) << c.button;
        EXPECT_TRUE(loading->activeSelf()) << c.button;
        EXPECT_EQ(tweens.names, (Names{"ControllerSelection"})) << c.button;
        EXPECT_EQ(Menus::currentMenu, MenuStates::loading) << c.button;
        EXPECT_EQ(Menus::previousMenu, MenuStates::LevelSelection) << c.button;
    }
}

TEST_F(SteeringChoice, ALoadingScreenAlreadyShownIsSlidBackInstead) {
    loading->setActive(true);
    release("TiltMode");
    // With the screen already active, its own slide comes first and the selection's second.
    EXPECT_EQ(tweens.names, (Names{"Loading", "ControllerSelection"}));
}

TEST_F(SteeringChoice, OtherButtonsAndNoSenderChangeNothing) {
    Menus::currentMenu = MenuStates::ControllerSelection;
    // Names must match exactly: wrong case, an extra letter, an empty name and no sender are all
    // ignored.
    for (const Sender& button : {Sender("tiltmode"), Sender("TouchModeX"), Sender(""), Sender()}) release(button);
    EXPECT_FALSE(PlayerPrefs::hasKey("Controller"));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(tweens.names.empty());
    EXPECT_EQ(Menus::currentMenu, MenuStates::ControllerSelection);
}
