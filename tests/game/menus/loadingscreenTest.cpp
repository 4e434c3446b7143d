/*
 * Tests a loading screen that counts down from 70 in half-second waits while filling a bar.
 * Activating or re-enabling it restarts the count but not the bar. The fixture keeps it inactive
 * until a test shows it, and reads progress from the bar, the public fields and the Countdown
 * lines in the log.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/menus/loadingscreen.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TimedBar : public ::testing::Test {
protected:
    TimedBar() {
        GameObject* object = rt.make("Loading");
        object->setActive(false);
        screen = object->addComponent<loadingscreen>();
        screen->loadingBar = rt.make("Bar")->addComponent<Image>();
        screen->loadingBar->setFillAmount(0.0f);
    }
    int countdownLines() {
        const auto& lines = rt.log().lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text.starts_with("Countdown: "); }));
    }

    // Half a second is a whole number of these frames, so each wait ends on its frame.
    static TestRuntime::Options exactFrames() {
        TestRuntime::Options options;
        // 1/64 is exact in binary, so 32 frames add up to exactly 0.5 s and no wait slips by a
        // frame through rounding.
        options.frameStep = 1.0 / 64.0;
        return options;
    }

    std::string lastCountdownLine() {
        std::string last;
        for (const auto& line : rt.log().lines())
            if (line.text.starts_with("Countdown: ")) last = line.text;
        return last;
    }

    TestRuntime rt{exactFrames()};
    loadingscreen* screen = nullptr;
};

}  // namespace

TEST_F(TimedBar, CountsDownFromSeventyToFiveInSixtyFiveHalfSecondWaitsFillingMostOfTheBar) {
    // Overwritten on showing, which proves that a value set beforehand has no effect.
    screen->waitTime = 12.0f;
    screen->gameObject().setActive(true);
    EXPECT_EQ(screen->waitTime, 70.0f) << "every showing counts from 70";
    EXPECT_TRUE(screen->coolingDown);

    // 65 waits of 0.5 s end at 32.5 s, so the checks at 32.4 and 32.6 s bracket the end.
    rt.stepSeconds(32.4);
    EXPECT_TRUE(screen->coolingDown);
    rt.stepSeconds(0.2);
    EXPECT_FALSE(screen->coolingDown);
    // The numbers 70 down to 6 make 65 lines; reaching 5 ends the count without a line.
    EXPECT_EQ(countdownLines(), 65);
    EXPECT_TRUE(rt.log().contains("Countdown: 70"));
    EXPECT_EQ(lastCountdownLine(), "Countdown: 6");
    // The bar gains 2/70 a second, so 32.5 s bring it to about 0.93, not full.
    EXPECT_NEAR(screen->loadingBar->fillAmount(), 2.0f / 70.0f * 32.5f, 0.002f);

    const float filled = screen->loadingBar->fillAmount();
    rt.stepSeconds(1);
    EXPECT_EQ(screen->loadingBar->fillAmount(), filled) << "the bar stops with the countdown";
}

TEST_F(TimedBar, ShowingAgainStartsAnotherCountdownFromTheBarsFill) {
    screen->gameObject().setActive(true);
    rt.stepSeconds(10);
    const float filled = screen->loadingBar->fillAmount();
    screen->setEnabled(false);
    screen->setEnabled(true);
    EXPECT_EQ(screen->currCountdownValue, 70.0f);
    EXPECT_EQ(screen->loadingBar->fillAmount(), filled);
    rt.stepSeconds(1);
    EXPECT_GT(screen->loadingBar->fillAmount(), filled);
}

TEST_F(TimedBar, APausedGameHoldsTheCountdown) {
    screen->gameObject().setActive(true);
    Time::setTimeScale(0.0f);
    rt.stepSeconds(5);
    // The one line is the 70 logged on showing; with game time stopped no wait ends after it.
    EXPECT_EQ(countdownLines(), 1);
    EXPECT_EQ(screen->loadingBar->fillAmount(), 0.0f);
}
