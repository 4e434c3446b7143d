/*
 * Checks how the screen's size, its orientation and the device's memory decide the resolution and
 * the effects switch. The choice is made once per process, so a fresh runtime stands for a new
 * process. The screen and the memory must be configured before the component is created and its
 * first frame runs.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "game/base/KivEvents.h"
#include "game/menus/KivResolutionManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using O = ScreenOrientation;

// The device's memory is a process-wide setting; each test puts it back.
class ResolutionChoice : public ::testing::Test {
protected:
    ~ResolutionChoice() override { SystemInfo::settings().systemMemorySize = memory; }
    // A fresh process on that screen: the choice is made once per process.
    void startOn(int width, int height, O orientation, int memoryMB = 4096) {
        // The old runtime is destroyed first; assigning directly would build the new one while the
        // old still existed.
        rt.reset();
        rt = std::make_unique<TestRuntime>();
        Screen::configure({width, height, orientation, {{width, height, 60}, {1280, 720, 60}, {640, 480, 60}}});
        SystemInfo::settings().systemMemorySize = memoryMB;
        rt->make("Resolution")->addComponent<KivResolutionManager>();
        rt->stepFrames(1);
    }

    // Captured when the fixture is built, before a test changes the setting.
    const int memory = SystemInfo::settings().systemMemorySize;
    std::unique_ptr<TestRuntime> rt;
};

}  // namespace

TEST_F(ResolutionChoice, TheScreenDecidesTheResolutionAndWhetherEffectsAreOn) {
    // Larger screens get a fixed 720-line format, the others 80 percent of their size: 1001 x 701
    // gives 800.8 x 560.8, cut to 800 x 560. In landscape, 1300 wide is still scaled while 1301
    // gets 1280 x 720. Automatic rotation is scaled even at 2560 wide. Effects need the fixed
    // format and enough memory: 1536 MB turns them off on a portrait screen that has them with
    // 4096.
    struct Case {
        int width, height;
        O orientation;
        int memoryMB;
        int chosenWidth, chosenHeight;
        bool effects;
    } cases[] = {
        {1080, 1920, O::Portrait, 4096, 720, 1280, true},
        {1080, 1920, O::PortraitUpsideDown, 1536, 720, 1280, false},
        {720, 1280, O::Portrait, 4096, 576, 1024, false},
        {2560, 1440, O::LandscapeRight, 4096, 1280, 720, true},
        {2560, 1440, O::AutoRotation, 4096, 2048, 1152, false},
        {1300, 1400, O::LandscapeLeft, 4096, 1040, 1120, false},
        {1301, 1300, O::LandscapeLeft, 2048, 1280, 720, true},
        {1001, 701, O::LandscapeLeft, 4096, 800, 560, false},
    };
    for (const Case& c : cases) {
        startOn(c.width, c.height, c.orientation, c.memoryMB);
        const std::string at = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(Screen::width(), c.chosenWidth) << at;
        EXPECT_EQ(Screen::height(), c.chosenHeight) << at;
        EXPECT_TRUE(Screen::fullScreen()) << at;
        EXPECT_EQ(KivEvents::isEffectsEnabled, c.effects) << at;
        EXPECT_EQ(KivResolutionManager::count, 3) << at;
        EXPECT_TRUE(rt->log().contains("Current QualitySetting level is ")) << at;
        EXPECT_EQ(Application::targetFrameRate(), 30) << at;
    }
}

TEST_F(ResolutionChoice, TheChoiceIsMadeOncePerProcess) {
    startOn(1080, 1920, O::Portrait);
    // A new screen and a cleared switch: had the second component chosen again, the width would
    // become 1280 and effects would be on.
    Screen::configure({2560, 1440, O::LandscapeLeft, {}});
    KivEvents::isEffectsEnabled = false;
    rt->make("SecondScene")->addComponent<KivResolutionManager>();
    rt->stepFrames(1);
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_FALSE(KivEvents::isEffectsEnabled);
    EXPECT_EQ(KivResolutionManager::count, 3);
}

TEST_F(ResolutionChoice, AWindowKeepsItsSizeAndStillDecidesTheEffects) {
    // Done without startOn, because the window has to be in place before the component's first
    // frame.
    rt = std::make_unique<TestRuntime>();
    Screen::configure({2560, 1440, O::LandscapeLeft, {}});
    Screen::setResolution(1700, 900, false);
    rt->make("Resolution")->addComponent<KivResolutionManager>();
    rt->stepFrames(1);
    EXPECT_EQ(Screen::width(), 1700);
    EXPECT_EQ(Screen::height(), 900);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_TRUE(KivEvents::isEffectsEnabled) << "a 1700-wide landscape screen affords them";
}
