/*
 * Checks that the splash screen loads the scene after the active one in the build list, shows the
 * progress on a bar and starts that load only once. The profile supplies the scenes, so it has to
 * be in use before Boot is loaded.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/menus/SplashScreen.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class BootSplash : public ::testing::Test {
protected:
    BootSplash() {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/loading_profile.yaml"));
        SceneManager::loadScene("Boot");
        // Boot must be the active scene before the splash is made, since the next scene is counted
        // from it.
        rt.stepFrames(1);
        splash = rt.make("Splash")->addComponent<SplashScreen>();
        splash->LoadingBar = rt.make("Bar")->addComponent<Image>();
        // A partly filled bar shows that the splash empties it itself.
        splash->LoadingBar->setFillAmount(0.7f);
    }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }

    TestRuntime rt;
    SplashScreen* splash = nullptr;
};

}  // namespace

TEST_F(BootSplash, LoadsTheNextSceneInBuildOrderFillingTheBarAndKeepsTheScreenAwake) {
    std::vector<float> fills;
    for (int frame = 0; frame < 3; ++frame) {
        rt.stepFrames(1);
        fills.push_back(splash->LoadingBar->fillAmount());
    }
    ASSERT_TRUE(splash->isLoaded);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    EXPECT_NEAR(fills[0], 0.0f, 1e-6) << "the bar starts empty";
    EXPECT_NEAR(fills[1], 1.0f / 3.0f, 1e-5);
    EXPECT_NEAR(fills[2], 2.0f / 3.0f, 1e-5);
    rt.stepFrames(3);
    EXPECT_EQ(activeScene(), "AirportLevel_1");
}

TEST_F(BootSplash, ASecondCallStartsNoSecondLoad) {
    rt.stepFrames(1);
    // Keeping the handle lets the test compare identity: a second load would replace it.
    const auto first = splash->async;
    ASSERT_NE(first, nullptr);
    splash->loadMenuLevel();
    EXPECT_EQ(splash->async, first);
}
