#include "engine/core/PlayerPrefs.h"
#include "game/base/KivButton.h"
#include "game/menus/LevelSelectScript.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(LevelSelectScript, AnAirportForestOrWaterLevelStoresItsSceneSlidesTheMenusOutAndShowsLoading) {
    struct Case {
        const char* button;
        bool loads;
    } cases[] = {{"AirportLevel_3", true}, {"ForestLevel_1", true}, {"WaterLevel_12", true},
                 {"SkyLevel_2", false},    {"Airport", false},      {"", false}};
    for (const Case& c : cases) {
        TestRuntime rt;
        MenuTweenRecorder tweens;
        auto* menu = rt.make("AirportMenu")->addComponent<LevelSelectScript>();
        menu->LoadingScene = rt.make("LoadingScreen");
        menu->LoadingScene->setActive(false);
        rt.stepFrames(1);

        KivEvents::raise(KivButton::buttonUp, c.button);

        EXPECT_EQ(menu->LoadingScene->activeSelf(), c.loads) << c.button;
        EXPECT_EQ(PlayerPrefs::getString("LevelName"), c.loads ? c.button : "") << c.button;
        const std::vector<std::string> slideOut{"AirportMenu", "JungleMenu", "WaterLevelMenu"};
        EXPECT_EQ(tweens.names, c.loads ? slideOut : std::vector<std::string>{}) << c.button;
    }
}

TEST(LevelSelectScript, AHiddenMenuHearsNoButtons) {
    TestRuntime rt;
    auto* menu = rt.make("AirportMenu")->addComponent<LevelSelectScript>();
    menu->LoadingScene = rt.make("LoadingScreen");
    menu->LoadingScene->setActive(false);
    rt.stepFrames(1);
    menu->gameObject().setActive(false);

    KivEvents::raise(KivButton::buttonUp, "AirportLevel_1");
    EXPECT_FALSE(menu->LoadingScene->activeSelf());
    EXPECT_FALSE(PlayerPrefs::hasKey("LevelName"));
}
