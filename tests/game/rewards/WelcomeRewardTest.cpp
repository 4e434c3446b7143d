/*
 * Checks which prompt a menu start opens and how one prompt leads to the next. The tests build
 * bare panels, let the prompt component run for a frame and read back the active panels as a short
 * string of letters. The switches are static, and the one-shot flags carry over within one
 * TestRuntime, so a case's three starts share a runtime. The last test covers the free-coins
 * screen by itself, with a plain counter in place of the ads.
 */
#include "game/rewards/WelcomeReward.h"

#include "engine/core/GameObject.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/base/KivEvents.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/RateMe.h"
#include "game/rewards/WatchVideoToGetCoins.h"
#include "platform/android/UrlOpener.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;

namespace {

struct Menu {
    explicit Menu(TestRuntime& rt) {
        // The order is fixed: the indices below and in shown() rely on it. The panels start
        // hidden, so a letter in shown() means that something opened that panel.
        for (const char* name : {"Welcome", "Rate", "DailyRewardButton", "DailyRewardPanel"}) {
            GameObject* panel = rt.make(name);
            panel->setActive(false);
            panels.push_back(panel);
        }
        prompt = rt.make("WelcomeReward")->addComponent<WelcomeReward>();
        prompt->Welcome = panels[0];
        prompt->Rate = panels[1];
        prompt->DailyRewardButton = panels[2];
        prompt->DailyRewardPanel = panels[3];
    }
    // "W", "R", "D": which of welcome, rate and daily reward show.
    std::string shown() const {
        std::string s;
        if (panels[0]->activeSelf()) s += "W";
        if (panels[1]->activeSelf()) s += "R";
        // The daily reward counts when both its button and its panel are on; one alone gives no
        // letter.
        if (panels[2]->activeSelf() && panels[3]->activeSelf()) s += "D";
        return s;
    }
    std::vector<GameObject*> panels;
    WelcomeReward* prompt = nullptr;
};

// Three menu starts of one install, for each combination of the three switches.
TEST(WelcomeReward, EachStartOpensOnePromptAsTheSwitchesAndTheOneShotFlagsAllow) {
    // With all three on, the first two starts use up the welcome and the rate prompt, which leaves
    // the daily reward for the third: W, R, D. The daily reward is not one-shot, hence D twice
    // when rate is off.
    struct Case {
        bool welcome, rate, daily;
        const char* starts[3];
    } cases[] = {{true, true, true, {"W", "R", "D"}},  {true, true, false, {"W", "R", ""}},
                 {true, false, true, {"W", "D", "D"}}, {false, true, true, {"R", "D", "D"}},
                 {false, false, true, {"D", "D", "D"}}, {false, false, false, {"", "", ""}},
                 {true, false, false, {"W", "", ""}},  {false, true, false, {"R", "", ""}}};
    for (const Case& c : cases) {
        TestRuntime rt;
        CorvaneAds::AD_WellcomeRewardFlag = c.welcome;
        CorvaneAds::RatePanelMainD = c.rate;
        CorvaneAds::AD_DailyRewardFlag = c.daily;
        for (const char* expected : c.starts) {
            Menu menu(rt);
            rt.stepFrames(1);
            EXPECT_EQ(menu.shown(), expected) << c.welcome << c.rate << c.daily;
            // Clears this start's objects and runs a frame, so they are gone before the next Menu
            // is built.
            for (GameObject* panel : menu.panels) Object::destroy(panel);
            Object::destroy(&menu.prompt->gameObject());
            rt.stepFrames(1);
        }
    }
}

TEST(WelcomeReward, TheWelcomeButtonLeadsToTheRatePanelThenToTheDailyReward) {
    TestRuntime rt;
    CorvaneAds::AD_WellcomeRewardFlag = CorvaneAds::RatePanelMainD = CorvaneAds::AD_DailyRewardFlag = true;
    Menu menu(rt);
    rt.stepFrames(1);
    menu.prompt->GetReward(500);
    EXPECT_EQ(menu.shown(), "WR");
    // The 500 passed in reaches neither total.
    EXPECT_EQ(PlayerProgress::TotalCurrency.get() + PlayerProgress::TotalCoins.get(), 0);

    auto* rate = rt.make("RateMe")->addComponent<RateMe>();
    rate->RateNow();
    EXPECT_EQ(menu.shown(), "WRD");
    ASSERT_FALSE(UrlOpener::openedUrls().empty());
    // Searching with rfind from position 0 can match at the start alone, so a result of 0 means
    // the address begins with this prefix.
    EXPECT_EQ(UrlOpener::openedUrls().back().rfind("market://details?id=", 0), 0u);
}

TEST(WatchVideoToGetCoins, WatchAsksForAVideoAndTheScreenShowsWhetherOneIsThere) {
    TestRuntime rt;
    GameObject* screen = rt.make("FreeCoins");
    screen->setActive(false);
    auto* coins = screen->addComponent<WatchVideoToGetCoins>();
    coins->VideoAvailable = rt.make("VideoAvailable");
    coins->NoAvailable = rt.make("NoAvailable");
    int asked = 0;
    KivEvents::showVideo.subscribe(&asked, [&asked](const Sender&, const EventArgs&) { ++asked; });

    screen->setActive(true);
    EXPECT_FALSE(coins->VideoAvailable->activeSelf());
    EXPECT_TRUE(coins->NoAvailable->activeSelf());
    // This is the sender name of another screen's button, which must not count as an ask.
    coins->OnButtonClick(Sender("WatchVideo"), EventArgs::empty());
    EXPECT_EQ(asked, 0);
    coins->OnButtonClick(Sender("Watch"), EventArgs::empty());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(coins->NoAvailable->activeSelf());

    // The screen picks up the new value with the next click.
    KivEvents::isVideoAvailableToShow = true;
    coins->OnButtonClick(Sender("Watch"), EventArgs::empty());
    EXPECT_TRUE(coins->VideoAvailable->activeSelf());
    EXPECT_FALSE(coins->NoAvailable->activeSelf());

    // Each call pays 1000; the method itself does not limit how often it is called.
    coins->afterWatchedVideo();
    coins->afterWatchedVideo();
    EXPECT_EQ(PlayerProgress::TotalCurrency.get(), 2000);
    KivEvents::showVideo.unsubscribe(&asked);
}

}  // namespace
