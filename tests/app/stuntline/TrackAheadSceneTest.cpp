// The framework autopilot's reading of the track ahead: it brakes for a roof past a drop only once it can
// see it, and it waits at a gate until the gate turns up from the bottom of its travel.
#include "app/stuntline/GateWatch.h"
#include "app/stuntline/SpeedPlan.h"
#include "app/stuntline/TrackAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr float topSpeed = 14.0f;

class TrackAheadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rt.loadScene("tests/app/stuntline/fixtures/track_ahead.yaml"));
        rt.stepFrames(2);
    }
    float allowedAt(float x) {
        track.look(x - 2.0f, x + SpeedPlan::lookAhead, Time::time());
        return SpeedPlan::allowedSpeed(track, x, topSpeed);
    }

    TestRuntime rt;
    TrackAhead track;
};

}  // namespace

TEST_F(TrackAheadTest, ABikeBrakesForARoofPastADropOnlyOnceItSeesIt) {
    EXPECT_EQ(allowedAt(-15.0f), topSpeed) << "the roof is beyond sight";
    const float nearTheEdge = allowedAt(16.0f);
    EXPECT_LT(nearTheEdge, 7.0f) << "flying off the edge at speed meets the roof";
    EXPECT_GT(nearTheEdge, 2.0f) << "rolling down slowly passes under it";
    EXPECT_GT(allowedAt(5.0f), nearTheEdge) << "braking starts in time, not at once";
    rt.object("Roof")->setActive(false);
    track.clear();
    EXPECT_EQ(allowedAt(16.0f), topSpeed) << "with no roof the drop is taken at full speed";
}

TEST_F(TrackAheadTest, ABikeWaitsAtAGateUntilItTurnsUpFromTheBottom) {
    GateWatch gates;
    const float waiting = 70.0f - 0.4f - GateWatch::waitingGap - SpeedPlan::halfLength;
    // A first look finds the gate; only a second one can see it move.
    track.look(waiting - 2.0f, waiting + SpeedPlan::lookAhead, Time::time());
    float lowestBottom = 100.0f, bottomWhenSetOff = 0.0f;
    bool setOff = false;
    for (int frame = 0; frame < 60 * 6 && !setOff; ++frame) {
        rt.stepFrames(1);
        track.look(waiting - 2.0f, waiting + SpeedPlan::lookAhead, Time::time());
        const float bottom = rt.object("Gate")->getComponent<Collider>()->bounds().min().y;
        lowestBottom = std::min(lowestBottom, bottom);
        const float allowed = gates.allowedSpeed(track, waiting, 0.0f, Time::time(), topSpeed);
        setOff = allowed == topSpeed;
        if (setOff)
            bottomWhenSetOff = bottom;
        else
            EXPECT_EQ(allowed, 0.0f) << "frame " << frame;
    }
    ASSERT_TRUE(setOff) << "never set off in 6 s, a period and a half";
    EXPECT_NEAR(bottomWhenSetOff, -0.6f - 1.5f - 2.7f, 0.05f) << "set off at the bottom of the gate's travel";
    EXPECT_NEAR(lowestBottom, bottomWhenSetOff, 0.05f) << "and not before it got there";
    EXPECT_EQ(gates.allowedSpeed(track, waiting, 3.0f, Time::time(), topSpeed), topSpeed) << "and keeps going";
}
