/*
 * Checks when coroutines run and when they end. Waiter's routines append text to marks at points
 * around their waits, so comparing the vector shows both the order and the frame of each resume. A
 * test builds a runtime, starts routines on a Waiter, steps time by frames or seconds, then
 * compares marks, the running count or the log. Because marks lives in the component, it can be
 * read as long as the owner has not been destroyed.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct Waiter : MonoBehaviour {
    std::vector<std::string> marks;
    bool flag = false;

    Routine scaled(float s) {
        co_await WaitForSeconds{s};
        marks.push_back("scaled");
    }
    Routine real(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back("real");
    }
    Routine frames() {
        marks.push_back("f" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
        marks.push_back("f" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        marks.push_back("end" + std::to_string(Time::frameCount()));
    }
    Routine until() {
        // The lambda captures this and reads flag afresh at every check, so a test can set flag
        // between frames and see the routine go on in the next one.
        WaitUntil raised{[this] { return flag; }};
        co_await std::move(raised);
        marks.push_back("until");
    }
    Routine inner() {
        marks.push_back("inner-start");
        co_await WaitForNextFrame{};
        marks.push_back("inner-end");
    }
    Routine outer() {
        // The outer routine stays suspended until inner has run to its end, so its mark carries
        // the frame in which the child finished.
        co_await inner();
        marks.push_back("outer-after-" + std::to_string(Time::frameCount()));
    }
    Routine forever() {
        for (;;) {
            co_await WaitForNextFrame{};
            marks.push_back("tick");
        }
    }
};

Waiter* makeWaiter(TestRuntime& rt) { return rt.make("W")->addComponent<Waiter>(); }

}  // namespace

TEST(Routines, ScaledWaitsStopAtScaleZeroWhileRealTimeWaitsRun) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    Time::setTimeScale(0.0f);
    w->startCoroutine(w->scaled(0.5f));
    w->startCoroutine(w->real(0.5f));
    // One second at scale 0 covers the 0.5 s real wait but adds nothing to the scaled one. That
    // still needs its full 0.5 s, which the later 0.6 s at scale 1 supplies.
    rt.stepSeconds(1.0);
    EXPECT_EQ(w->marks, std::vector<std::string>{"real"});
    Time::setTimeScale(1.0f);
    rt.stepSeconds(0.6);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, RunToTheFirstWaitThenResumeAfterUpdateAndAtTheEndOfTheFrame) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    rt.stepFrames(1);
    w->startCoroutine(w->frames());
    // The body runs inside startCoroutine up to its first co_await, so f1 is present before
    // another frame is stepped.
    EXPECT_EQ(w->marks, std::vector<std::string>{"f1"});
    rt.stepFrames(1);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"f1", "f2", "end2"}));
}

TEST(Routines, WaitUntilAndNestedRoutinesResumeTheCallerInTheFrameTheChildEnds) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    w->startCoroutine(w->until());
    w->startCoroutine(w->outer());
    rt.stepFrames(3);
    // The start mark comes from the call itself, before frame 1. Frame 1 then ends inner and
    // resumes outer at once, hence the suffix 1 and not 2.
    EXPECT_EQ(w->marks, (std::vector<std::string>{"inner-start", "inner-end", "outer-after-1"}));
    w->flag = true;
    rt.stepFrames(1);
    EXPECT_EQ(w->marks.back(), "until");
}

TEST(Routines, EndWithTheObjectsDeactivationButNotWithADisable) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    w->startCoroutine(w->forever());
    rt.stepFrames(2);
    w->setEnabled(false);
    rt.stepFrames(2);
    // Two ticks come before the disable and two during it, which makes four.
    EXPECT_EQ(w->marks.size(), 4u);
    w->setEnabled(true);
    w->gameObject().setActive(false);
    w->gameObject().setActive(true);
    // Reactivation does not bring the ended routine back, so two more frames leave the count at
    // four.
    rt.stepFrames(2);
    EXPECT_EQ(w->marks.size(), 4u);
}

TEST(Routines, OfADisabledBehaviourEndWithItsObjectsDeactivation) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    w->startCoroutine(w->forever());
    // The order matters: the behaviour is already disabled when its object goes inactive, and its
    // routine must end all the same.
    w->setEnabled(false);
    w->gameObject().setActive(false);
    w->gameObject().setActive(true);
    rt.stepFrames(2);
    EXPECT_TRUE(w->marks.empty());
    EXPECT_EQ(rt.runtime().routines().runningCount(*w), 0);
}

TEST(Routines, StopOneOrAllAndRefuseToStartOnAnInactiveObject) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    const Coroutine a = w->startCoroutine(w->forever());
    // A 100 s wait cannot end within two frames, so this is the one routine still counted after
    // the other is stopped.
    w->startCoroutine(w->real(100.0f));
    w->stopCoroutine(a);
    rt.stepFrames(2);
    EXPECT_TRUE(w->marks.empty());
    EXPECT_EQ(rt.runtime().routines().runningCount(*w), 1);
    w->stopAllCoroutines();
    EXPECT_EQ(rt.runtime().routines().runningCount(*w), 0);
    w->gameObject().setActive(false);
    EXPECT_FALSE(w->startCoroutine(w->forever()));
    EXPECT_TRUE(rt.log().contains("inactive"));
}

TEST(Routines, DestroyingTheOwnerFreesItsRoutines) {
    TestRuntime rt;
    Waiter* w = makeWaiter(rt);
    // The owner is destroyed while outer is suspended inside inner, so a nested pair is pending at
    // that moment.
    w->startCoroutine(w->outer());
    Object::destroy(&w->gameObject());
    rt.stepFrames(3);
    EXPECT_EQ(rt.runtime().objects().size(), 0u);
}
