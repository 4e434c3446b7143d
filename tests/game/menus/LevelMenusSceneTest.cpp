/*
 * Plays through the LevelMenus scene by raising button names and then looking up objects by their
 * path under the Canvas. The fixture loads a profile and then the scene, so each test starts at
 * the world choice. Releasing "Airport" builds the grid of level buttons, and releasing a level's
 * name hands over to the loading screen through the stored "LevelName". Progress passes between
 * the parts as PlayerPrefs keys, which is why the order of writing a key and showing a menu
 * matters.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/menus/LevelUnLocker.h"
#include "game/menus/Menus.h"
#include "game/menus/videoUnlockLevel.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class LevelMenus : public ::testing::Test {
protected:
    LevelMenus() {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/loading_profile.yaml"));
        // Button n opens on the key "Level_(n-1)", so button 1 needs "Level_0" stored before its
        // menu is shown.
        PlayerPrefs::setInt("Level_0", 1);  // the scene setup's way of opening each world's first level
        SceneManager::loadScene("LevelMenus");
        rt.stepFrames(1);
    }
    void release(const char* button) {
        KivEvents::raise(KivButton::buttonUp, button);
        // Level buttons refresh a short delay after they are shown, so the step must outlast that
        // delay or the checks would see unrefreshed buttons.
        rt.stepSeconds(0.3);
    }
    GameObject* grid() const { return rt.object("Canvas/AirportMenu/Grid"); }
    const LevelUnLocker* button(int n) const {
        return rt.find<LevelUnLocker>("Canvas/AirportMenu/Grid/AirportLevel_" + std::to_string(n));
    }

    TestRuntime rt;
};

}  // namespace

TEST_F(LevelMenus, TheAirportWorldShowsAFourButtonGridWithOnlyTheFirstOpen) {
    release("Airport");
    EXPECT_EQ(PlayerPrefs::getInt("Area"), 0);
    EXPECT_EQ(Menus::currentMenu, MenuStates::Airport);
    ASSERT_EQ(grid()->transform().childCount(), 4);
    for (int n = 1; n <= 4; ++n) {
        const LevelUnLocker* b = button(n);
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->levelCount->text(), std::to_string(n));
        EXPECT_EQ(b->lockButton->activeSelf(), n > 1) << n;
        EXPECT_TRUE(b->lockButton->transform().isChildOf(b->transform())) << "each clone has its own lock";
        EXPECT_EQ(b->buttonImage->gameObject().name(), "AirportLevel_" + std::to_string(n));
    }
}

TEST_F(LevelMenus, AWatchedVideoOpensLevelTwoOnTheNextShowing) {
    release("Airport");
    // Hidden by hand so that the later check proves the watched video brought the menu back, and
    // so that its buttons go through a new showing.
    rt.object("Canvas/AirportMenu")->setActive(false);
    rt.object("Canvas/VideoUnlockPanel")->setActive(true);
    rt.stepFrames(1);
    EXPECT_EQ(rt.find<Text>("Canvas/VideoUnlockPanel/Info")->text(), "Open Level_2 with a video");

    rt.find<videoUnlockLevel>("Canvas/VideoUnlockPanel")->OnVideoWatched();
    rt.stepSeconds(0.3);
    EXPECT_TRUE(rt.object("Canvas/AirportMenu")->activeSelf());
    // The video marks "Level_2" as done, and button 3 reads the key of the level before it: 3 - 1
    // = 2.
    EXPECT_FALSE(button(3)->lockButton->activeSelf()) << "Level_2 done opens button 3";
    EXPECT_EQ(rt.find<Text>("Canvas/VideoUnlockPanel/Info")->text(), "Open ##### with a video");
}

TEST_F(LevelMenus, PickingALevelShowsTheLoadingScreenWhichLoadsThatLevel) {
    release("Airport");
    release("AirportLevel_1");
    EXPECT_EQ(PlayerPrefs::getString("LevelName"), "AirportLevel_1");
    EXPECT_TRUE(rt.object("Canvas/LoadingScreen")->activeSelf());
    // Covers the loading screen's one-second wait plus the frames the load itself takes.
    rt.stepSeconds(1.2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "AirportLevel_1");
}
