/*
 * Tests the HUD component without its prefab: the clock format, the button names it obeys, how
 * often the clock text changes, the retry label and its silence when disabled. Hud wires the
 * component to plain objects; the tests raise events, step frames and read the overlays and texts
 * back. The TestRuntime must be made before the Hud and outlive it.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/base/Kiv.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/ride/INGameUI.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

TEST(INGameUI, RaceClockShowsTheMinutesSecondsAndMillisecondsOfTheSpan) {
    // 65.25 s is 65250 ms, which splits into 1 minute, 5 seconds and 250 ms. 59.9996 s rounds to
    // 60000 ms, and the 62 minutes in 3725.5 s show as 2.
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {
        {65.25f, "1M:  5S:  250Ms"},  {0.0f, "0M:  0S:  0Ms"}, {9.0004f, "0M:  9S:  0Ms"},
        {59.9996f, "1M:  0S:  0Ms"},   // whole milliseconds first, so the carry reaches the minutes
        {3725.5f, "2M:  5S:  500Ms"},  // an hour and more: the hours are not shown
    };
    for (const Case& c : cases) EXPECT_EQ(INGameUI::raceClock(c.seconds), c.shown) << c.seconds;
}

namespace {

// The HUD component with its overlays and texts, built in code.
struct Hud {
    explicit Hud(TestRuntime& rt) {
        GameObject* root = rt.make("IngameUI");
        // Inactive while it is being wired, so the component comes alive with its fields already
        // filled. The last line of the constructor switches it on.
        root->setActive(false);
        ui = root->addComponent<INGameUI>();
        // Pairs each field's address with an object name, so that one loop makes, parents and
        // stores all seven.
        for (auto [field, name] : {std::pair{&ui->TutorialMenu, "TutorialMenu"},
                                   {&ui->HUD, "HUD"},
                                   {&ui->ResumeMenu, "ResumeMenu"},
                                   {&ui->LevelCompleteMenu, "LevelCompleteMenu"},
                                   {&ui->GameOverMenu, "GameOverMenu"},
                                   {&ui->SpeakerOn, "SoundON"},
                                   {&ui->SpeakerOff, "SoundOFF"}}) {
            GameObject* o = rt.make(name);
            o->transform().setParent(&root->transform(), false);
            *field = o;
        }
        // Hidden by hand, so that finding it active later means an event opened it.
        ui->GameOverMenu->setActive(false);
        ui->LevelTime = ui->HUD->addComponent<Text>();
        ui->RetryCountText = rt.make("RetryCount")->addComponent<Text>();
        root->setActive(true);
    }
    std::string clock() const { return ui->LevelTime->text(); }
    INGameUI* ui;
};

}  // namespace

TEST(INGameUI, OnlyExactButtonNamesAct) {
    TestRuntime rt;
    Hud hud(rt);
    KivEvents::raise(KivEvents::OnGameStart);
    // Near misses in letter case or length, and the empty name. None may change an overlay, the
    // speaker button or the restart flag.
    for (const char* other : {"PauseMenu", "pause", "SoundOn", "MainMenu", "Retry2", ""}) {
        KivEvents::raise(KivButton::buttonUp, other);
        EXPECT_TRUE(hud.ui->HUD->activeSelf()) << other;
        EXPECT_FALSE(hud.ui->ResumeMenu->activeSelf()) << other;
        EXPECT_TRUE(hud.ui->SpeakerOff->activeSelf()) << other;
        EXPECT_FALSE(Kiv::GameRestart) << other;
    }
    KivEvents::raise(KivButton::buttonUp);
    EXPECT_FALSE(hud.ui->ResumeMenu->activeSelf());
    KivEvents::raise(KivButton::buttonUp, "Pause");
    EXPECT_TRUE(hud.ui->ResumeMenu->activeSelf());
    EXPECT_FALSE(hud.ui->HUD->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST(INGameUI, TheClockRefreshesEveryTenthOfASecondAndRestartsWithTheRide) {
    TestRuntime rt;
    Hud hud(rt);
    std::set<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        rt.stepFrames(1);
        // The set drops repeats, so its size counts the different texts shown: about ten refreshes
        // over the sixty frames, give or take one.
        shown.insert(hud.clock());
    }
    EXPECT_GE(shown.size(), 9u);
    EXPECT_LE(shown.size(), 11u);
    EXPECT_EQ(hud.clock().rfind("0M:  0S:", 0), 0u) << hud.clock();

    rt.stepSeconds(2.0);
    // More than two seconds are on the clock by now, so reading 0S a quarter of a second later
    // proves the restart.
    KivEvents::raise(KivEvents::OnGameStart);
    rt.stepSeconds(0.25);
    EXPECT_EQ(hud.clock().rfind("0M:  0S:  ", 0), 0u) << hud.clock();
    rt.stepSeconds(1.0);
    KivEvents::raise(KivEvents::OnGameComplete);
    // 0.25 s plus 1.0 s since the restart; the tolerance allows for whole frames.
    EXPECT_NEAR(INGameUI::currentRaceTime, 1.25f, 0.05f);
}

TEST(INGameUI, TheRetryCounterShowsRespawnsOverTheTotal) {
    TestRuntime rt;
    Hud hud(rt);
    Kiv::RetryCountLeft = 4;
    rt.stepFrames(1);
    EXPECT_EQ(hud.ui->RetryCountText->text(), "4 / 5");
}

TEST(INGameUI, ADisabledHudHearsNothing) {
    TestRuntime rt;
    Hud hud(rt);
    // Disabling must drop the subscriptions, which hasSubscribers confirms. A HUD still listening
    // would open GameOverMenu and set GameRestart.
    hud.ui->setEnabled(false);
    KivEvents::raise(KivEvents::OnGameEnd);
    KivEvents::raise(KivButton::buttonUp, "Retry");
    EXPECT_FALSE(hud.ui->GameOverMenu->activeSelf());
    EXPECT_FALSE(Kiv::GameRestart);
    EXPECT_FALSE(KivEvents::OnGameEnd.hasSubscribers());
}
