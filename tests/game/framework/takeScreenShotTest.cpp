#include "engine/core/Screen.h"
#include "game/framework/takeScreenShot.h"
#include "game/menus/PlayerProgress.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(takeScreenShot, NamesEachPictureBySizeAndACountThatSurvivesTheRun) {
    TestRuntime rt;
    auto* shots = rt.make("Shots")->addComponent<takeScreenShot>();
    const std::string size = std::to_string(Screen::width()) + "X" + std::to_string(Screen::height());
    EXPECT_EQ(shots->nextFileName(false), "Stuntline_ScreenShot-" + size + "-0.png");
    rt.pressKey(KeyCode::G);
    rt.stepFrames(1);
    rt.releaseKey(KeyCode::G);
    rt.pressKey(KeyCode::H);
    rt.stepFrames(1);
    EXPECT_EQ(PlayerProgress::number.get(), 2);
    EXPECT_EQ(shots->nextFileName(true), "Stuntline_HIGH_ScreenShot-" + size + "-2.png");
}
