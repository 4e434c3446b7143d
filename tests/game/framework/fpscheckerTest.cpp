/*
 * Checks the frame-rate label, which reads 15 above the simulated rate: 60 gives 75 and 30 gives
 * 45.
 */
#include "engine/ui/Text.h"
#include "game/framework/fpschecker.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(fpschecker, SixtyFramesASecondReadsSeventyFive) {
    TestRuntime rt;
    auto* fps = rt.make("Fps")->addComponent<fpschecker>();
    fps->fpsText = rt.make("Label")->addComponent<Text>();
    // Ten frames are about 0.17 s, too short for a first reading, so the label still shows zero.
    rt.stepFrames(10);
    EXPECT_EQ(fps->fpsText->text(), "0");  // nothing measured yet
    rt.stepSeconds(2.0);
    EXPECT_EQ(fps->fpsText->text(), "75");
}

TEST(fpschecker, ThirtyFramesASecondReadsFortyFive) {
    TestRuntime rt({.frameStep = 1.0 / 30.0});
    auto* fps = rt.make("Fps")->addComponent<fpschecker>();
    fps->fpsText = rt.make("Label")->addComponent<Text>();
    rt.stepSeconds(1.0);
    EXPECT_EQ(fps->fpsText->text(), "45");
}
