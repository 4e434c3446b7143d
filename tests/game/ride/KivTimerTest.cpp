/*
 * Runs the ride timer through its life: StartTimer shows the container, frames move the number and
 * the ring, and the container hides when the time is up. Timer builds the component with its
 * parts, counting down or, when inverse, up. Steps stay a little short of the end or go a little
 * past it, so frame rounding cannot tip a check.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ride/KivTimer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct Timer {
    Timer(TestRuntime& rt, bool inverse) {
        GameObject* o = rt.make("MagnetTimer");
        // Held inactive until the direction and the three parts are set, so the component starts
        // with them in place.
        o->setActive(false);
        timer = o->addComponent<KivTimer>();
        timer->isInverse = inverse;
        timer->Container = rt.make("Container");
        timer->Count = rt.make("Count")->addComponent<Text>();
        timer->fillImage = rt.make("Ring")->addComponent<Image>();
        o->setActive(true);
    }
    bool shown() const { return timer->Container->activeSelf(); }
    std::string count() const { return timer->Count->text(); }
    float fill() const { return timer->fillImage->fillAmount(); }
    KivTimer* timer;
};

}  // namespace

TEST(KivTimer, CountsDownTheSecondsLeftAndHidesItsContainerAtTheEnd) {
    TestRuntime rt;
    Timer t(rt, false);
    EXPECT_FALSE(t.shown());
    t.timer->StartTimer(20.0f);
    EXPECT_TRUE(t.shown());
    rt.stepFrames(1);
    // One frame has already passed, so slightly less than 20 s are left and the label still has to
    // read 20.
    EXPECT_EQ(t.count(), "20");
    EXPECT_NEAR(t.fill(), 1.0f, 0.01f);
    rt.stepSeconds(5.0);
    EXPECT_EQ(t.count(), "15");
    // 15 of 20 seconds are left, and 15 / 20 = 0.75.
    EXPECT_NEAR(t.fill(), 0.75f, 0.01f);
    // 5.0 + 14.9 is just under 20 s; the next 0.2 s goes past it.
    rt.stepSeconds(14.9);
    EXPECT_TRUE(t.shown());
    rt.stepSeconds(0.2);
    EXPECT_FALSE(t.shown());
    const std::string last = t.count();
    rt.stepSeconds(1.0);
    EXPECT_EQ(t.count(), last);
}

TEST(KivTimer, InverseCountsTheSecondsPassedAndFillsUp) {
    TestRuntime rt;
    Timer t(rt, true);
    t.timer->StartTimer(10.0f);
    rt.stepFrames(1);
    EXPECT_EQ(t.count(), "0");
    EXPECT_NEAR(t.fill(), 0.0f, 0.01f);
    rt.stepSeconds(4.0);
    EXPECT_EQ(t.count(), "4");
    // 4 of 10 seconds have passed, and the inverse ring shows that share.
    EXPECT_NEAR(t.fill(), 0.4f, 0.01f);
}

TEST(KivTimer, GameTimeDrivesItSoAPauseHoldsIt) {
    TestRuntime rt;
    Timer t(rt, false);
    t.timer->StartTimer(3.0f);
    rt.stepSeconds(1.0);
    Time::setTimeScale(0.0f);
    rt.stepSeconds(5.0);
    EXPECT_TRUE(t.shown());
    // One of three seconds was used before the pause, and the five stepped at time scale 0 must
    // not count.
    EXPECT_EQ(t.count(), "2");
    Time::setTimeScale(1.0f);
    rt.stepSeconds(2.2);
    EXPECT_FALSE(t.shown());
}

TEST(KivTimer, ARestartRunsTheWholeNewLifeTime) {
    TestRuntime rt;
    Timer t(rt, false);
    t.timer->StartTimer(5.0f);
    rt.stepSeconds(3.0);
    t.timer->StartTimer(5.0f);
    rt.stepSeconds(3.0);
    // Six seconds after the first start, past its end, but three into the second, which leaves 2.
    EXPECT_TRUE(t.shown());
    EXPECT_EQ(t.count(), "2");
    rt.stepSeconds(2.2);
    EXPECT_FALSE(t.shown());
}
