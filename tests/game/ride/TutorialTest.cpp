/*
 * Checks when the tutorial overlay appears, how taps carry it through to the ride start, and how
 * it closes. Gate assembles the overlay and counts OnGameStart events, so a test can tell a single
 * start from a repeated one. The stored AlreadyShownCount decides on the first frame whether the
 * pictures open or the ride starts at once. Kiv::GameRestart is shared static state, which the
 * last two tests set before and after the overlay wakes.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/base/Kiv.h"
#include "game/base/KivEvents.h"
#include "game/ride/Tutorial.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// The tutorial overlay with its pictures, progress bar and the HUD it hands over to; counts ride starts.
struct Gate {
    explicit Gate(TestRuntime& rt) {
        KivEvents::OnGameStart.subscribe(this, [this](const Sender&, const EventArgs&) { ++starts; });
        GameObject* overlay = rt.make("TutorialMenu");
        // The overlay is kept inactive until its references are assigned, since waking it with
        // null references would test a half-built menu.
        overlay->setActive(false);
        tutorial = overlay->addComponent<Tutorial>();
        tutorial->TutorialContainer = rt.make("TutorialContainer");
        tutorial->TutorialContainer->setActive(false);
        tutorial->HudMenu = rt.make("HUD");
        tutorial->HudMenu->setActive(false);
        tutorial->progressFill = rt.make("Fill")->addComponent<Image>();
        overlay->setActive(true);
    }
    // The subscribed lambda holds this object's address, so it must leave the hub before the Gate
    // is gone.
    ~Gate() { KivEvents::OnGameStart.unsubscribe(this); }

    bool pictures() const { return tutorial->TutorialContainer->activeSelf(); }
    // Started means both halves of the handover: the HUD is on and the overlay itself is off.
    bool started() const { return tutorial->HudMenu->activeSelf() && !tutorial->gameObject().activeSelf(); }

    Tutorial* tutorial;
    int starts = 0;
};

void tap(TestRuntime& rt, int times) {
    for (int i = 0; i < times; ++i) {
        rt.tapAt({400, 300});
        rt.stepFrames(2);
    }
}

}  // namespace

TEST(Tutorial, ShowsOnTheFirstFiveRideStartsAndStartsAtOnceAfterwards) {
    // The range crosses the limit on both sides: a stored 4 still shows the pictures, a stored 5
    // starts the ride. The count goes up in either case.
    for (int count = 0; count <= 6; ++count) {
        TestRuntime rt;
        PlayerPrefs::setInt("AlreadyShownCount", count);
        Gate gate(rt);
        rt.stepFrames(1);
        const bool shows = count < 5;
        EXPECT_EQ(gate.pictures(), shows) << count;
        EXPECT_EQ(gate.started(), !shows) << count;
        EXPECT_EQ(gate.starts, shows ? 0 : 1) << count;
        EXPECT_EQ(PlayerPrefs::getInt("AlreadyShownCount"), count + 1) << count;
    }
}

TEST(Tutorial, SixTapsFillTheBarAndTheSeventhStartsTheRide) {
    TestRuntime rt;
    Gate gate(rt);
    rt.stepFrames(1);
    EXPECT_FLOAT_EQ(gate.tutorial->progressFill->fillAmount(), 0.0f);
    tap(rt, 3);
    // Six taps fill the bar, so three give 3 / 6 = 0.5. A full bar does not start the ride; that
    // takes one more tap.
    EXPECT_FLOAT_EQ(gate.tutorial->progressFill->fillAmount(), 0.5f);
    tap(rt, 3);
    EXPECT_FLOAT_EQ(gate.tutorial->progressFill->fillAmount(), 1.0f);
    EXPECT_EQ(gate.starts, 0);
    EXPECT_FALSE(gate.started());
    tap(rt, 1);
    EXPECT_EQ(gate.starts, 1);
    EXPECT_TRUE(gate.started());
    // Taps after the start must not raise OnGameStart a second time.
    tap(rt, 2);
    EXPECT_EQ(gate.starts, 1);
}

TEST(Tutorial, ARetryStillRunsTheCheckBecauseWakingClearsTheRestartFlag) {
    TestRuntime rt;
    PlayerPrefs::setInt("AlreadyShownCount", 2);
    Kiv::GameRestart = true;
    Gate gate(rt);
    EXPECT_FALSE(Kiv::GameRestart);
    rt.stepFrames(1);
    EXPECT_TRUE(gate.pictures());
    EXPECT_EQ(PlayerPrefs::getInt("AlreadyShownCount"), 3);
}

TEST(Tutorial, AStartFromElsewhereAlsoClosesIt) {
    TestRuntime rt;
    Gate gate(rt);
    rt.stepFrames(1);
    // The flag is set after waking has already cleared it, so finding it false below proves that
    // the start event clears it too.
    Kiv::GameRestart = true;
    KivEvents::raise(KivEvents::OnGameStart);
    EXPECT_TRUE(gate.started());
    EXPECT_FALSE(Kiv::GameRestart);
}
