/*
 * Checks that device-wide settings changed in one runtime are back at their defaults in the next,
 * and that opening a URL is delegated to a replaceable function.
 */
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(DeviceSettings, RunTimeChangesGoBackToTheDefaultsWithEachRuntime) {
    {
        TestRuntime rt;
        Screen::setSleepTimeout(Screen::NeverSleep);
        Screen::setResolution(720, 1280, false);
        // Out of range on purpose: the level is clamped, so 99 reads back as 5 below.
        QualitySettings::setQualityLevel(99);
        Application::setTargetFrameRate(30);
        EXPECT_EQ(QualitySettings::qualityLevel(), 5);
        EXPECT_EQ(Screen::width(), 720);
        EXPECT_FALSE(Screen::fullScreen());
    }
    // The settings are reached through static calls, so without a reset the values set above would
    // still be seen here.
    TestRuntime rt;
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(QualitySettings::qualityLevel(), 3);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST(DeviceSettings, OpenUrlGoesToTheInstalledOpener) {
    TestRuntime rt;
    std::vector<std::string> opened;
    Application::settings().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    Application::openURL("market://details?id=com.example.game");
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.game"});
}
