/*
 * Exercises shared helpers: range remapping, the base component that hears button releases, the
 * static counters and event hub, and a delayed callback. Screen records the sender text its click
 * hook receives, which lets a test see which broadcasts reached it.
 */
#include "game/base/Extensions.h"
#include "game/base/Kiv.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/base/KivHelper.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(Extensions, RemapClampsFromBelowFirstThenFromAbove) {
    struct Case {
        float value, from1, to1, from2, to2;
        bool clamped;
        float expected;
    } cases[] = {
        {5, 0, 10, 0, 1, false, 0.5f},
        {15, 0, 10, 0, 1, false, 1.5f},
        {15, 0, 10, 0, 1, true, 1.0f},
        {-3, 0, 10, 0, 1, true, 0.0f},
        {0.54f, 0, 0.9f, 0, 1, false, 0.6f},
        // Falling bounds: only from2 or to2 comes out when clamped.
        {0.4f, 0.5570266f, 0.3569999f, -2, -8.39f, true, -2.0f},
        {0.6f, 0.5570266f, 0.3569999f, -2, -8.39f, true, -8.39f},
    };
    // In the falling rows, 0.4 maps to about -7.0, which is below from2 and so comes out as -2.
    // 0.6 maps to about -0.6, which is not below -2 but is above to2, and so comes out as -8.39.
    for (const Case& c : cases)
        EXPECT_NEAR(Extensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2, c.clamped), c.expected, 1e-4f)
            << c.value;
}

namespace {
struct Screen : Kiv {
    std::vector<std::string> clicks;
    void OnButtonClick(const Sender& sender, const EventArgs&) override { clicks.push_back(sender.text()); }
};
}  // namespace

TEST(Kiv, EveryEnabledComponentHearsButtonReleasesByName) {
    TestRuntime rt;
    auto* screen = rt.make("Menu")->addComponent<Screen>();
    KivEvents::raise(KivButton::buttonUp, "PlayAgain");
    screen->setEnabled(false);
    KivEvents::raise(KivButton::buttonUp, "MainMenu");
    EXPECT_EQ(screen->clicks, std::vector<std::string>{"PlayAgain"});
    EXPECT_EQ(screen->thisTrans(), &screen->transform());
    EXPECT_EQ(screen->rigidBody(), nullptr);
}

TEST(Kiv, RetryCountersAndHubFlagsStartFromTheirDefaults) {
    {
        // The inner runtime is gone before the next one is built, so the changed statics and the
        // leftover subscription must not survive into it.
        TestRuntime rt;
        Kiv::RetryCountLeft = 4;
        KivEvents::isEffectsEnabled = false;
        int token = 0;
        KivEvents::OnGameStart.subscribe(&token, [](const Sender&, const EventArgs&) {});
    }
    TestRuntime rt;
    EXPECT_EQ(Kiv::RetryCountLeft, 0);
    EXPECT_EQ(Kiv::TotalRetryCount, 5);
    EXPECT_TRUE(KivEvents::isEffectsEnabled);
    EXPECT_FALSE(KivEvents::OnGameStart.hasSubscribers());
}

TEST(KivHelper, WaitThenCallbackCountsScaledTime) {
    TestRuntime rt;
    auto* host = rt.make("Host")->addComponent<Screen>();
    int calls = 0;
    host->startCoroutine(KivHelper::waitThenCallback(1.0f, [&] { ++calls; }));
    // 0.9 s falls short of the 1 s wait and 1.1 s passes it; the later two seconds show that the
    // callback does not repeat.
    rt.stepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    rt.stepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    rt.stepSeconds(2.0);
    EXPECT_EQ(calls, 1);
}
