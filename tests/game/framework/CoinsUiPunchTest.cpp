/*
 * Raises KivTweenCall by name and follows the streak counter, its label and its fading. A matching
 * punch raises the count and restarts the tween on the same object, and a pending reset later
 * clears the count and records the best streak.
 */
#include "engine/ui/Text.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"
#include "game/framework/CoinsUiPunch.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(CoinsUiPunch, CountsAStreakOfPunchesAndRecordsTheBestWhenItEnds) {
    TestRuntime rt;
    GameObject* o = GameObject::createUI("CoinPunch");
    auto* tween = o->addComponent<KivTweener>();
    auto* punch = o->addComponent<CoinsUiPunch>();
    punch->ui = o->addComponent<Text>();
    rt.stepSeconds(1.0);
    EXPECT_EQ(punch->tween.get(), tween);
    EXPECT_EQ(punch->ui->text(), " ");
    const float before = tween->startTime;
    KivEvents::raise(KivEvents::KivTweenCall, "atomPunch");
    rt.stepSeconds(0.3);
    // This name contains "atomPunch" and counts, while "Other" does not, which gives "+2" and not
    // "+3".
    KivEvents::raise(KivEvents::KivTweenCall, "CoinatomPunch1");
    KivEvents::raise(KivEvents::KivTweenCall, "Other");
    EXPECT_EQ(punch->ui->text(), "+2");
    EXPECT_GT(tween->startTime, before);
    rt.stepSeconds(0.05);
    EXPECT_NEAR(punch->ui->color().a, 1.0f, 1e-4f);
    // The reset runs from the latest punch. The streak still stands 0.3 + 0.05 + 0.4 - 0.3 = 0.45
    // s after the second punch and is gone 0.2 s later.
    rt.stepSeconds(0.4);  // the first punch's fade-out has run; the streak goes on
    EXPECT_EQ(punch->count, 2);
    rt.stepSeconds(0.2);
    EXPECT_EQ(punch->count, 0);
    EXPECT_EQ(punch->ui->text(), " ");
    EXPECT_EQ(CoinsUiPunch::TopStreak, 2);
    EXPECT_NEAR(punch->ui->color().a, 0.0f, 1e-4f);
    KivEvents::raise(KivEvents::KivTweenCall, "atomPunch");
    rt.stepSeconds(0.6);
    EXPECT_EQ(CoinsUiPunch::TopStreak, 2);  // a shorter streak keeps the best
}

TEST(CoinsUiPunch, DisablingCancelsThePendingReset) {
    TestRuntime rt;
    GameObject* o = GameObject::createUI("CoinPunch");
    auto* punch = o->addComponent<CoinsUiPunch>();
    punch->ui = o->addComponent<Text>();
    rt.stepFrames(1);
    KivEvents::raise(KivEvents::KivTweenCall, "atomPunch");
    punch->setEnabled(false);
    rt.stepSeconds(1.0);
    EXPECT_EQ(punch->count, 1);
    // The best streak is written by the reset, so a cancelled reset leaves it at 0.
    EXPECT_EQ(CoinsUiPunch::TopStreak, 0);
    KivEvents::raise(KivEvents::KivTweenCall, "atomPunch");
    EXPECT_EQ(punch->count, 1);  // not listening while disabled
}
