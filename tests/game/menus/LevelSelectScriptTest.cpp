/*
 * Raises button names at a LevelSelectScript and checks what it leaves behind: the stored
 * "LevelName", the loading object's visibility, the menu tweens asked for and the current menu
 * state. Names that start a level change all four together, while other names leave the loading
 * object hidden, the key unset and the tweens unasked. The second test covers a script whose
 * object has been deactivated, which must ignore the same event.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/base/KivButton.h"
#include "game/menus/LevelSelectScript.h"
#include "game/menus/Menus.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

// Only the picked world's level menu slides away: the others are off the screen and would slide back in.
TEST(LevelSelectScript, AnAirportForestOrWaterLevelStoresItsSceneSlidesItsMenuOutAndShowsTheSteering) {
    struct Case {
        const char* button;
        const char* menu;  // the one menu tween raised, none when nothing loads
    } cases[] = {{"AirportLevel_3", "AirportMenu"},
                 {"ForestLevel_1", "JungleMenu"},
                 {"WaterLevel_12", "WaterLevelMenu"},
                 {"SkyLevel_2", nullptr},
                 {"Airport", nullptr},
                 {"", nullptr}};
    for (const Case& c : cases) {
        // A new runtime for each case, because the cases that load nothing expect an empty
        // "LevelName" and must not see the one stored by the case before.
        TestRuntime rt;
        MenuTweenRecorder tweens;
        auto* menu = rt.make("AirportMenu")->addComponent<LevelSelectScript>();
        menu->LoadingScene = rt.make("LoadingScreen");
        menu->LoadingScene->setActive(false);
        rt.stepFrames(1);

        KivEvents::raise(KivButton::buttonUp, c.button);

        // The menu column doubles as the expected outcome. "WaterLevel_12" must store exactly that
        // name and raise only "WaterLevelMenu"; "Airport" is a world's name without a level, so it
        // must store nothing and raise nothing.
        const bool loads = c.menu != nullptr;
        EXPECT_EQ(menu->LoadingScene->activeSelf(), loads) << c.button;
        EXPECT_EQ(PlayerPrefs::getString("LevelName"), loads ? c.button : "") << c.button;
        EXPECT_EQ(tweens.names, loads ? std::vector<std::string>{c.menu} : std::vector<std::string>{}) << c.button;
        if (loads) {
            EXPECT_EQ(Menus::currentMenu, MenuStates::ControllerSelection) << c.button;
        }
    }
}

TEST(LevelSelectScript, AHiddenMenuHearsNoButtons) {
    TestRuntime rt;
    auto* menu = rt.make("AirportMenu")->addComponent<LevelSelectScript>();
    menu->LoadingScene = rt.make("LoadingScreen");
    menu->LoadingScene->setActive(false);
    rt.stepFrames(1);
    // Deactivated only after it has been active for a frame, so the test shows that hiding the
    // menu ends its listening, not merely that it had yet to begin.
    menu->gameObject().setActive(false);

    KivEvents::raise(KivButton::buttonUp, "AirportLevel_1");
    EXPECT_FALSE(menu->LoadingScene->activeSelf());
    // Asking for the key itself tells "not written" apart from "written as an empty string", which
    // reading the value could not.
    EXPECT_FALSE(PlayerPrefs::hasKey("LevelName"));
}
