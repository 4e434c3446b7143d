/*
 * Lets the menu autopilot tap its way through the main menus of the two shipped flows and checks
 * the taps it made, in order, against the choices left in PlayerPrefs and GameMenuManager. The
 * fixture loads the profile, installs the pilot and then opens the main menu; the tests step
 * simulated time until the loading screen shows or a ride ends. One test adds the riding
 * autopilot, so that a finished ride leads back to the menu and on to the next level.
 */
#include "app/stuntline/Autopilot.h"
#include "app/stuntline/MenuAutopilot.h"
#include "app/stuntline/ScreenButtons.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "game/progress/GameMenuManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A main menu of the shipped profiles with the menu autopilot at the controls.
class MenuAutopilotTest : public ::testing::Test {
protected:
    MenuAutopilot& start(const std::string& flow, MenuAutopilot::Choice choice) {
        EXPECT_TRUE(rt.useProfile("assets/profiles/" + flow + ".yaml"));
        MenuAutopilot& pilot = MenuAutopilot::install(rt.runtime(), choice);
        EXPECT_TRUE(SceneManager::loadScene("MainMenu"));
        rt.stepFrames(1);
        return pilot;
    }
    // Steps until the object shows, for at most `seconds`.
    bool stepUntilShowing(const std::string& path, double seconds) {
        // The time is simulated, in steps of 0.1 s. An object that exists but is inactive, itself
        // or through a parent, does not count as showing.
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (GameObject* o = rt.object(path); o && o->activeInHierarchy()) return true;
            rt.stepSeconds(0.1);
        }
        return false;
    }

    TestRuntime rt;
};

}  // namespace

TEST_F(MenuAutopilotTest, FrameworkMenusPickTheFirstCharacterAWorldAndItsFirstLevel) {
    MenuAutopilot::Choice choice;
    choice.framework = true;
    const MenuAutopilot& pilot = start("framework", choice);

    ASSERT_TRUE(stepUntilShowing("Canvas/Loading", 10.0));
    const std::vector<std::string> expected{"Play", "Select", "Airport", "AirportLevel_1", "TouchMode"};
    EXPECT_EQ(pilot.taps(), expected);
    EXPECT_EQ(PlayerPrefs::getInt("PlayerIndex"), 0);
    EXPECT_EQ(PlayerPrefs::getString("LevelName"), "AirportLevel_1");
    EXPECT_EQ(PlayerPrefs::getInt("Controller"), 1);
    // The world's grid holds twenty numbered buttons, built from the one laid out.
    for (int n = 1; n <= 20; ++n)
        EXPECT_NE(rt.object("Canvas/AirportMenu/Grid/AirportLevel_" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(rt.object("Canvas/AirportMenu/Grid/AirportLevel_21"), nullptr);
}

TEST_F(MenuAutopilotTest, FrameworkLevelOneFinishedOpensLevelTwoAndTheNextVisitRidesIt) {
    MenuAutopilot::Choice choice;
    choice.framework = true;
    // Installed before the menu opens, so it is there when the menu pilot's taps load the ride.
    Autopilot& rider = Autopilot::install(rt.runtime());
    const MenuAutopilot& pilot = start("framework", choice);
    // Takes the total of rides ended since the start, not the number of new ones. Each call allows
    // 240 simulated seconds, which must cover the menus as well as the ride.
    const auto rideEnds = [&](int rides) {
        for (double t = 0.0; t < 240.0 && rider.ridesEnded() < rides; t += 0.1) rt.stepSeconds(0.1);
        return rider.ridesEnded() == rides;
    };

    ASSERT_TRUE(rideEnds(1));
    EXPECT_EQ(rider.scene(), "AirportLevel_1");
    EXPECT_EQ(rider.outcomeName(), "complete");
    EXPECT_EQ(PlayerPrefs::getInt("AirportLevel_1"), 3) << "a clean ride earns three stars";
    EXPECT_NE(PlayerPrefs::getInt("Level_1"), 0) << "the key that opens level 2";
    // The score card offers its buttons once it has paid; the player goes back to the menu.
    bool back = false;
    // The tap fails until the button can be pressed, so it is tried each frame, for at most 600,
    // and the loop ends with the first one that works.
    for (int frame = 0; frame < 600 && !back; ++frame) {
        rt.stepFrames(1);
        back = ScreenButtons::tap("MainMenu");
    }
    ASSERT_TRUE(back);

    ASSERT_TRUE(rideEnds(2)) << "level 2 was not open to the menu";
    EXPECT_EQ(rider.scene(), "AirportLevel_2");
    EXPECT_EQ(rider.outcomeName(), "complete");
    const std::vector<std::string>& taps = pilot.taps();
    // One tap on each level: the second visit went straight to level 2 and did not ride level 1
    // again.
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "AirportLevel_1"), 1);
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "AirportLevel_2"), 1);
    EXPECT_FALSE(pilot.gaveUp());
}

TEST_F(MenuAutopilotTest, PanelMenuTakesTheAskedRideAndOpensALockedLevelByItsSkipMarkers) {
    MenuAutopilot::Choice choice;
    choice.mode = 2;
    choice.level = 3;
    choice.bike = 2;
    choice.female = true;
    const MenuAutopilot& pilot = start("panel", choice);

    ASSERT_TRUE(stepUntilShowing("Canvas/Loading", 30.0));
    const std::vector<std::string>& taps = pilot.taps();
    ASSERT_GE(taps.size(), 3u);
    EXPECT_EQ(taps.back(), "M2Level_3");
    // The asked level is the last tap, so this skip marker was tapped before it.
    EXPECT_NE(std::find(taps.begin(), taps.end(), "M2Skip_2"), taps.end());
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus1"), 2);
    EXPECT_EQ(GameMenuManager::modeNum, 2);
    EXPECT_EQ(GameMenuManager::levelNum, 3);
    EXPECT_EQ(GameMenuManager::bikenum, 2);
    // The female rider is player 2.
    EXPECT_EQ(GameMenuManager::player, 2);
    EXPECT_FALSE(pilot.gaveUp());
}
