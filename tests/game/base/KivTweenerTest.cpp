/*
 * Steps a simulated clock and checks where a tweened object stands at chosen moments. Each test
 * builds a TestRuntime, configures a KivTweener on an inactive object and then activates it,
 * because activation derives the ends of the tween from the resting position and the fields set by
 * then. The finish is the resting place and the begin is that place scaled by the Out factors.
 * Later calls such as RevereTween(), beginTween() or a raised KivTweenCall restart the same
 * component, and the tests watch startTime to see whether a restart was accepted.
 */
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// A tween on an inactive object, configured, then switched on: the way a scene brings one to life.
KivTweener* tween(TestRuntime& rt, GameObject* o, const std::function<void(KivTweener&)>& configure) {
    o->setActive(false);
    auto* t = o->addComponent<KivTweener>();
    configure(*t);
    o->setActive(true);
    (void)rt;
    return t;
}

KivTweener* panel(TestRuntime& rt, Vector2 resting, float duration = 0.5f) {
    GameObject* o = GameObject::createUI("Panel");
    static_cast<RectTransform&>(o->transform()).setAnchoredPosition(resting);
    // The lambda captures duration by reference, which holds because tween() runs it before
    // returning. The resting position is set before this call, since activation reads it.
    return tween(rt, o, [&](KivTweener& t) {
        t.OutX = 3.0f;
        t.OutY = 1.0f;
        t.timetoFinishTween = duration;
        t.ease = Ease::Linear;
    });
}

Vector2 anchored(KivTweener* t) { return static_cast<RectTransform&>(t->transform()).anchoredPosition(); }

}  // namespace

TEST(KivTweener, AUiPanelSlidesInFromItsFactoredRestingPosition) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {200.0f, 50.0f});
    // Read before any frame has run, so activation itself moves the panel to its begin: 200 × 3 =
    // 600 and 50 × 1 = 50.
    EXPECT_EQ(anchored(t), Vector2(600.0f, 50.0f));
    rt.stepSeconds(0.25);
    EXPECT_NEAR(anchored(t).x, 400.0f, 10.0f);  // half way on the linear curve
    // 0.25 + 0.3 = 0.55 s is past the 0.5 s duration. The next check is exact, so the last step
    // must land on the finish and not merely near it.
    rt.stepSeconds(0.3);
    EXPECT_EQ(anchored(t), Vector2(200.0f, 50.0f));
}

TEST(KivTweener, APanelRestingOnAnAxisSlidesFromAHundredTimesTheFactor) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {0.0f, 0.0f});
    // A factor times a coordinate of 0 would give no travel, so ZeroX takes the coordinate's
    // place: 3 × 100 = 300 across and 1 × 100 = 100 up.
    EXPECT_EQ(t->ZeroX, 100.0f);
    EXPECT_EQ(t->tweenBegin, Vector3(300.0f, 100.0f, 0.0f));
    EXPECT_EQ(t->tweenFinish, Vector3(0.0f));
    rt.stepSeconds(0.6);
    EXPECT_EQ(anchored(t), Vector2(0.0f));
}

TEST(KivTweener, ReversingTwiceReturnsToTheDirectionItHadFromTheCurrentEnd) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {200.0f, 50.0f});
    rt.stepSeconds(0.6);
    t->delayTime = 0.3f;  // a reversal starts at once
    t->RevereTween();
    rt.stepSeconds(0.6);
    EXPECT_EQ(anchored(t), Vector2(600.0f, 50.0f));  // slid out again
    t->RevereTween();
    rt.stepFrames(1);
    // The return covers 400 units in 0.5 s, or 800 a second, so one frame of a sixtieth of a
    // second moves about 13 units, to roughly 587.
    EXPECT_GT(anchored(t).x, 580.0f);  // from where it stands, not a jump
    rt.stepSeconds(0.6);
    EXPECT_EQ(anchored(t), Vector2(200.0f, 50.0f));
}

TEST(KivTweener, ASecondBeginWithinTheRepeatDelayIsIgnored) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {200.0f, 50.0f});
    rt.stepSeconds(1.0);
    t->RevereTween();
    const float firstStart = t->startTime;
    rt.stepSeconds(0.05);
    t->RevereTween();  // swaps the ends again, but does not restart
    EXPECT_EQ(t->startTime, firstStart);
    // Now 0.11 s have passed since the accepted start. The repeat delay must therefore be longer
    // than 0.05 s and over by 0.11 s.
    rt.stepSeconds(0.06);
    t->beginTween();
    EXPECT_GT(t->startTime, firstStart);
}

TEST(KivTweener, ATweenCallStartsOnlyTheTweenOfExactlyThatName) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {200.0f, 50.0f});
    t->ScriptName = "PricePopUp";
    rt.stepSeconds(1.0);
    const float start = t->startTime;
    // The first name contains the tween's name and the second is contained in it, so a substring
    // match in either direction would fail here.
    KivEvents::raise(KivEvents::KivTweenCall, "PricePopUpX");
    KivEvents::raise(KivEvents::KivTweenCall, "Price");
    EXPECT_EQ(t->startTime, start);
    KivEvents::raise(KivEvents::KivTweenCall, "PricePopUp");
    EXPECT_GT(t->startTime, start);
    // KivTweenCall is shared by all listeners, so a tween that is switched off has to take its own
    // subscription back.
    t->gameObject().setActive(false);
    rt.stepSeconds(0.2);
    EXPECT_FALSE(KivEvents::KivTweenCall.hasSubscribers());
}

TEST(KivTweener, WithNoDurationTheObjectJumpsToTheFinish) {
    TestRuntime rt;
    GameObject* o = rt.make("Cube");
    o->transform().setPosition({4.0f, 6.0f, 2.0f});
    KivTweener* t = tween(rt, o, [](KivTweener& k) {
        k.OutX = 0.5f;
        k.timetoFinishTween = 0.0f;
    });
    EXPECT_EQ(o->transform().position(), Vector3(2.0f, 6.0f, 0.0f));  // begin: x and y by the factors, z 0
    // One frame is enough to finish a tween of zero length. z returns to 2 although the begin had
    // flattened it to 0.
    rt.stepFrames(1);
    EXPECT_EQ(o->transform().position(), Vector3(4.0f, 6.0f, 2.0f));
    EXPECT_EQ(t->tweenFinish, Vector3(4.0f, 6.0f, 2.0f));
}

TEST(KivTweener, TheDelayHoldsTheObjectAtItsBegin) {
    TestRuntime rt;
    GameObject* o = rt.make("Cube");
    o->transform().setPosition({4.0f, 6.0f, 0.0f});
    tween(rt, o, [](KivTweener& k) {
        k.OutY = 2.0f;
        k.delayTime = 0.5f;
        k.timetoFinishTween = 0.5f;
        k.ease = Ease::EaseInQuad;
    });
    rt.stepSeconds(0.4);
    EXPECT_EQ(o->transform().position(), Vector3(4.0f, 12.0f, 0.0f));
    // 0.4 + 0.35 = 0.75 s, less the 0.5 s delay, is 0.25 s into a 0.5 s tween. Half way squared is
    // 0.25, and y goes from 12 to 6, so about 12 - 1.5 = 10.5 is expected.
    rt.stepSeconds(0.35);  // about half way: a quarter of the change on the quadratic curve
    EXPECT_NEAR(o->transform().position().y, 12.0f - 6.0f * 0.25f, 0.4f);
    rt.stepSeconds(0.3);
    EXPECT_EQ(o->transform().position(), Vector3(4.0f, 6.0f, 0.0f));
}

TEST(KivTweener, RepeatsThenOneCompletionCallAndTheComponentSwitchesOff) {
    struct Case {
        int repeats;
        bool canDisable;
        int calls;
        // Without repeats the finished tween disables its component. With two repeats the
        // component stays enabled, even in the last case where canDisableScript is set.
        bool enabledAfter;
    } cases[] = {{0, true, 1, false}, {2, false, 1, true}, {2, true, 1, true}};
    for (const Case& c : cases) {
        TestRuntime rt;
        GameObject* sink = rt.make("Sink");
        auto* probe = sink->addComponent<Probe>();
        KivTweener* t = panel(rt, {200.0f, 50.0f}, 0.2f);
        // Every completion adds 1 to the probe, so its count is the number of completion calls.
        t->onComplete.add({sink, "", "Add", Value(1)});
        t->tweenRepeatCount = c.repeats;
        t->tweenRepeat = c.repeats;
        t->canDisableScript = c.canDisable;
        // 0.3 s covers the first pass of 0.2 s. A tween with repeats left must not have reported
        // completion yet.
        rt.stepSeconds(0.3);
        EXPECT_EQ(probe->count, c.repeats == 0 ? 1 : 0) << c.repeats;
        // 1.3 s in total leaves room for the repeats as well. They end in a single call, with
        // tweenRepeat run down to 0.
        rt.stepSeconds(1.0);
        EXPECT_EQ(probe->count, c.calls) << c.repeats;
        EXPECT_EQ(t->enabled(), c.enabledAfter) << c.repeats;
        EXPECT_EQ(t->tweenRepeat, 0);
    }
}

TEST(KivTweener, ALoopingTweenRestartsAfterEveryFinish) {
    TestRuntime rt;
    KivTweener* t = panel(rt, {200.0f, 50.0f}, 0.2f);
    t->loopTween = true;
    // Without the loop the panel would have been resting at 200 since 0.2 s.
    rt.stepSeconds(0.3);
    EXPECT_GT(anchored(t).x, 400.0f);  // back near the begin, sliding in again
}

TEST(KivTweener, AScaleTweenDerivesItsEndsFromTheScaleOnTheSecondEnabling) {
    TestRuntime rt;
    GameObject* o = rt.make("Badge");
    o->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    KivTweener* t = tween(rt, o, [](KivTweener& k) {
        k.selectedType = TweenerType::Scale;
        k.ScaleAmount = 0.5f;
        k.timetoFinishTween = 0.2f;
    });
    EXPECT_EQ(t->tweenBegin, Vector3(1.0f));  // derived when the scene was laid out
    rt.stepSeconds(0.3);
    EXPECT_EQ(o->transform().localScale(), Vector3(2.0f));
    // The scale is back at its resting 2 when the object goes off, so the second enabling again
    // begins at 2 × 0.5 = 1, and applies it before any frame runs.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(t->enabledCount, 2);
    EXPECT_EQ(o->transform().localScale(), Vector3(1.0f));
    rt.stepSeconds(0.3);
    EXPECT_EQ(o->transform().localScale(), Vector3(2.0f));
}
