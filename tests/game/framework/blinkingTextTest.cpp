/*
 * Checks that a blinking label starts its counter at one of four values and is shown while the
 * counter's sine is positive.
 */
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/framework/blinkingText.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

TEST(blinkingText, StartsOnAQuarterHundredFromHundredToHundredSeventyFiveAndBlinksOnTheSine) {
    TestRuntime rt;
    std::set<float> starts;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = rt.make("Blink");
        // Inactive while the label is assigned, so Start finds it set.
        o->setActive(false);
        auto* blink = o->addComponent<blinkingText>();
        blink->targettext = {rt.make("Label")->addComponent<Text>()};
        o->setActive(true);
        rt.stepFrames(1);  // Start, then one Update
        // Takes off one Update's advance, 3 / 60 = 0.05, to recover the starting value.
        starts.insert(std::round(blink->timeCounter - 3.0f / 60.0f));
        EXPECT_EQ(blink->targettext[0]->enabled(), std::sin(blink->timeCounter) > 0.0f);
    }
    EXPECT_EQ(starts, (std::set<float>{100.0f, 125.0f, 150.0f, 175.0f}));
}
