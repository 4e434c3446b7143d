/*
 * Checks the step from the world choice to a world's level menu. A released world name makes
 * MainLevelSelect store the world's number under "Area", activate its menu, ask for the slide of
 * the world choice and record both menu states. The fixture wires four hidden menus and records
 * the tweens, and the table gives each world its expected results. Unknown names must change
 * nothing, and one world is also opened by a message instead of a button.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/base/KivButton.h"
#include "game/menus/MainLevelSelect.h"
#include "game/menus/Menus.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class WorldMenu : public ::testing::Test {
protected:
    WorldMenu() {
        select = rt.make("LevelSelection")->addComponent<MainLevelSelect>();
        select->AirportMenu = hidden("AirportMenu");
        select->JungleMenu = hidden("JungleMenu");
        select->WaterLevels = hidden("WaterLevels");
        select->SkyLevels = hidden("SkyLevels");
        rt.stepFrames(1);
    }
    // Made inactive, so a menu found active later was opened by the script.
    GameObject* hidden(const char* name) {
        GameObject* menu = rt.make(name);
        menu->setActive(false);
        return menu;
    }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    MainLevelSelect* select = nullptr;
};

struct World {
    const char* button;
    int area;
    // A pointer to member lets one loop check a different field for each world. The tween name is
    // listed apart because it can differ from the field: WaterLevels slides under
    // "WaterLevelMenu".
    Ref<GameObject> MainLevelSelect::*menu;
    const char* tween;
    MenuStates state;
};
const World worlds[] = {
    {"Airport", 0, &MainLevelSelect::AirportMenu, "AirportMenu", MenuStates::Airport},
    {"Jungle", 1, &MainLevelSelect::JungleMenu, "JungleMenu", MenuStates::Jungle},
    {"Water", 2, &MainLevelSelect::WaterLevels, "WaterLevelMenu", MenuStates::Water},
    {"Sky", 3, &MainLevelSelect::SkyLevels, "SkyLevelMenu", MenuStates::Sky},
};

}  // namespace

TEST_F(WorldMenu, EachWorldStoresItsAreaOpensItsLevelsOnceThenSlidesThemBackIn) {
    for (const World& w : worlds) {
        // The menu states are static and would otherwise still hold the previous world's result.
        Menus::currentMenu = MenuStates::mainMenu;
        Menus::previousMenu = MenuStates::mainMenu;
        tweens.names.clear();
        KivEvents::raise(KivButton::buttonUp, w.button);
        // Airport's area is 0, the same as an absent integer might read, so the default of -1
        // makes a missing write visible.
        EXPECT_EQ(PlayerPrefs::getInt("Area", -1), w.area) << w.button;
        EXPECT_TRUE(((*select).*w.menu)->activeSelf()) << w.button;
        EXPECT_EQ(tweens.names, std::vector<std::string>{"LevelSelection"}) << w.button;
        EXPECT_EQ(Menus::currentMenu, w.state) << w.button;
        EXPECT_EQ(Menus::previousMenu, MenuStates::LevelSelection) << w.button;

        tweens.names.clear();
        // The menu is active from the first press, so activating it again would not bring it in;
        // this time its own tween is asked for after that of the world choice.
        KivEvents::raise(KivButton::buttonUp, w.button);
        EXPECT_EQ(tweens.names, (std::vector<std::string>{"LevelSelection", w.tween})) << w.button;
    }
}

TEST_F(WorldMenu, OtherNamesAndNoSenderDoNothing) {
    // Names must match in full and in case: "Airports" is too long, "sky" has the wrong case and
    // "AirportLevel_1" belongs to a level button. The first sender carries no name at all.
    for (const Sender& sender : {Sender(), Sender("Airports"), Sender("sky"), Sender("AirportLevel_1")})
        KivEvents::raise(KivButton::buttonUp, sender);
    EXPECT_TRUE(tweens.names.empty());
    EXPECT_FALSE(PlayerPrefs::hasKey("Area"));
    EXPECT_FALSE(select->AirportMenu->activeSelf());
    EXPECT_EQ(Menus::currentMenu, MenuStates::mainMenu);
}

TEST_F(WorldMenu, TheWorldsCanAlsoBeOpenedByCall) {
    // The method is reached by its name as text, so renaming it breaks such callers without a
    // compile error.
    select->gameObject().sendMessage("LoadSkyLevels");
    EXPECT_EQ(PlayerPrefs::getInt("Area"), 3);
    EXPECT_TRUE(select->SkyLevels->activeSelf());
    EXPECT_EQ(Menus::currentMenu, MenuStates::Sky);
}
