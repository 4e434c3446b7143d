/*
 * Checks how frame time turns into fixed steps, scaled time and real time. The runtime feeds a
 * fixed step per frame, 1/60 s unless the options change it, so the expected values can be worked
 * out by hand. The last test reads the real clock instead.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FrameTime, OneSecondAtSixtyFramesGivesFiftyFixedSteps) {
    TestRuntime rt;
    auto* probe = rt.make("P")->addComponent<Probe>();
    rt.stepFrames(60);
    // 60 frames of 1/60 s make one second, and one second holds 50 steps of 0.02 s.
    EXPECT_EQ(probe->fixedUpdates, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 60);
}

TEST(FrameTime, ScaleZeroStopsFixedStepsAndScaledTimeButNotRealTime) {
    TestRuntime rt;
    auto* probe = rt.make("P")->addComponent<Probe>();
    rt.stepFrames(1);
    Time::setTimeScale(0.0f);
    const int steps = probe->fixedUpdates;
    const float before = Time::time();
    rt.stepFrames(30);
    EXPECT_EQ(probe->fixedUpdates, steps);
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    // One frame at scale 1 and thirty at scale 0 all count as real time: 31 frames in total.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 31.0f / 60.0f, 1e-5f);
}

TEST(FrameTime, DeltaIsCappedAndFollowsTheScale) {
    TestRuntime::Options slow;
    slow.frameStep = 1.0;  // a one-second hitch
    TestRuntime rt(slow);
    Time::setTimeScale(0.5f);
    rt.stepFrames(1);
    // The cap comes before the scale, so the result is half the maximum. The unscaled delta is not
    // capped and keeps the full second.
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime() * 0.5f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f, 1e-6f);
}

TEST(FrameTime, TheScaleIsClampedToAHundredSoAFrameOwesABoundedNumberOfFixedSteps) {
    struct Case {
        float asked, kept;
    } cases[] = {{1e30f, 100.0f}, {INFINITY, 100.0f}, {-3.0f, 0.0f}, {NAN, 1.0f}, {100.0f, 100.0f}};
    for (const Case c : cases) {
        TestRuntime rt;
        Time::setTimeScale(c.asked);
        EXPECT_EQ(Time::timeScale(), c.kept) << c.asked;
        rt.stepFrames(1);
        // One frame at scale 100 advances 100/60, about 1.667 s, which is some 83 fixed steps. The
        // extra 0.02 allows one step of rounding.
        EXPECT_LE(Time::fixedTime(), 100.0f / 60.0f + 0.02f) << c.asked;
        // A value that had to be changed is warned about once; 100 is itself allowed and passes
        // silently.
        EXPECT_EQ(rt.log().count(LogLevel::Warning), c.asked == 100.0f ? 0 : 1) << c.asked;
    }
}

TEST(FrameTime, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
    struct Sampler : MonoBehaviour {
        float seen = -1.0f;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    TestRuntime rt;
    auto* s = rt.make("S")->addComponent<Sampler>();
    // Three frames cover 0.05 s, enough for a 0.02 s step. If none ran, seen would still be -1.
    rt.stepFrames(3);
    EXPECT_FLOAT_EQ(s->seen, 0.02f);
}

TEST(FrameTime, WallClockAdvancesOnItsOwn) {
    WallClock clock;
    const double a = clock.beginFrame();
    const double b = clock.beginFrame();
    // Two readings in quick succession may be equal, so only going backwards is an error.
    EXPECT_GE(b, a);
}
