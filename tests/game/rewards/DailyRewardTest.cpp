/*
 * Tests the daily reward's wait, which is measured on a server's clock and not on the device's. A
 * loopback HTTP service plays the time server, TimeManager is pointed at it, and DailyReward is
 * wired to plain UI objects. Tests set the server's answer, open the panel or claim, then call
 * settle() so the asynchronous check has finished before they look at buttons, label and stored
 * values. The last claim lives in two PlayerProgress keys, the time as text and the date as a
 * number.
 */
#include "game/rewards/DailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/TimeManager.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// A time service whose clock the test sets; "down" answers 503.
class TimeService {
public:
    TimeService() {
        // The handler runs on the server's thread while tests change the body from their own, so
        // both sides take the mutex. The route is registered before the server starts.
        server_.routes().Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            if (body_ == "down") {
                res.status = 503;
                return;
            }
            res.set_content(body_, "text/plain");
        });
        server_.start();
    }
    void set(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    std::string url() const { return server_.url("/time"); }

private:
    LoopbackServer server_;
    std::mutex mutex_;
    std::string body_ = "2026-12-25/10:00:00";
};

class DailyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the TimeManager is created, so that its requests go to the loopback service
        // from the start.
        TimeManager::defaultAddress = service.url();
        rt.make("TimeManager")->addComponent<TimeManager>();
        GameObject* panel = rt.make("DailyRewardPanel");
        // The panel stays inactive while its fields are filled in, and open() activates it once
        // everything it uses exists.
        panel->setActive(false);
        reward = panel->addComponent<DailyReward>();
        reward->hours = 1;
        reward->timeLabel = rt.make("TimeLabel")->addComponent<Text>();
        reward->timerButton = rt.make("TimerButton")->addComponent<Button>();
        reward->_progress = rt.make("Progress")->addComponent<Image>();
        reward->claimButton = rt.make("ClaimButton");
        reward->okButton = rt.make("OkButton");
        reward->MainMenuImage = rt.make("MainMenuImage");
    }

    // Opens the panel, as the menu's button does, and lets it settle with the service.
    void open() {
        reward->gameObject().setActive(true);
        settle();
    }

    // Steps frames until the last time check has ended: every check logs its end.
    void settle() {
        // Each pass runs one frame and then sleeps a millisecond, giving the request real time to
        // arrive. It returns at once when no check is pending, and fails after 3000 passes instead
        // of hanging.
        for (int i = 0; i < 3000; ++i) {
            rt.stepFrames(1);
            if (checksEnded() == checksStarted()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the time check never ended";
    }

    int countOf(std::string_view text) {
        int n = 0;
        // Matches whole lines; each match adds 1, since a true comparison converts to that.
        for (const auto& line : rt.log().lines()) n += line.text == text;
        return n;
    }
    int checksStarted() { return countOf("==> Checking for new time"); }
    int checksEnded() { return countOf("==> Time check complete!"); }

    bool ready() const { return reward->claimButton->activeSelf() && reward->timerButton->interactable(); }
    std::string label() const { return reward->timeLabel->text(); }

    // Declared before the runtime and so destroyed after it, which keeps the server up while
    // components shut down.
    TimeService service;
    TestRuntime rt;
    DailyReward* reward = nullptr;
};

TEST_F(DailyRewardTest, AFirstLaunchIsReadyWithoutAskingTheService) {
    // With the service down, readiness can't have come from an answer, and the zero count below
    // shows that none was requested.
    service.set("down");
    open();
    EXPECT_TRUE(ready());
    EXPECT_EQ(label(), "Daily Reward is Ready");
    EXPECT_FALSE(reward->MainMenuImage->activeSelf());
    EXPECT_EQ(checksStarted(), 0);
}

TEST_F(DailyRewardTest, AClaimPaysExactlyFiveHundredAndStartsTheWaitOnTheServersClock) {
    // This field reaches only the log line: the payment is a fixed 500, taking 40 coins to 540.
    reward->RewardToEarn = 77;
    PlayerProgress::TotalCoins.set(40);
    open();
    reward->rewardClicked();
    settle();
    EXPECT_EQ(PlayerProgress::TotalCoins.get(), 540);
    EXPECT_EQ(PlayerProgress::claimImage.get(), 1);
    EXPECT_EQ(PlayerProgress::_timer.get(), "10:00:00");
    EXPECT_EQ(PlayerProgress::_date.get(), 20261225);
    EXPECT_FALSE(ready());
    EXPECT_EQ(label(), "NOT READY");
    EXPECT_TRUE(rt.log().contains("YOU EARN 77 REWARDS"));
}

// A claim at 10:00 with a wait of one hour, checked again as the server's clock moves.
TEST_F(DailyRewardTest, TheWaitEndsAtTheFirstCheckOnceTheServerClockHasPassedIt) {
    // The claim at 10:00:00 plus one hour ends at 11:00:00, so 10:59:59 is one second short and
    // 11:00:00 is enough. The last two rows have clock times earlier than the claim's, so they
    // pass only if the date is counted too, across a month and year end as well.
    struct Case {
        const char* server;
        bool ready;
    } cases[] = {{"2026-12-25/10:59:59", false},
                 {"2026-12-25/11:00:00", true},
                 {"2026-12-26/00:00:01", true},
                 {"2027-01-01/09:00:00", true}};
    PlayerProgress::_timer.set("10:00:00");
    PlayerProgress::_date.set(20261225);
    open();
    for (const Case& c : cases) {
        service.set(c.server);
        reward->validateTime();
        settle();
        EXPECT_EQ(ready(), c.ready) << c.server;
    }
}

TEST_F(DailyRewardTest, NeitherTheGameClockNorTheDeviceSpeedsTheWaitUp) {
    reward->hours = 0;
    reward->minutes = 1;
    open();
    reward->rewardClicked();
    settle();
    // A hundredfold game clock runs the local countdown out early, but the service still answers
    // 10:00:00, so each new check finds the whole minute left.
    Time::setTimeScale(100.0f);
    for (int second = 0; second < 10; ++second) {
        rt.stepFrames(60);
        settle();
    }
    EXPECT_GT(checksStarted(), 2);  // the countdown ran out and asked the server again
    EXPECT_FALSE(ready());
    EXPECT_EQ(PlayerProgress::_timer.get(), "10:00:00");
}

// With no good answer yet in this process; after one, the last good answer stands in for the service.
TEST_F(DailyRewardTest, AnUnreachableServiceOrABadBodyNeverStoresATime) {
    // A known starting value makes any write by a failed check visible.
    PlayerProgress::_timer.set("Standby");
    service.set("down");
    open();
    // An error status, a missing slash, an unreadable time and an unreadable date must all be
    // refused alike.
    for (const char* answer : {"down", "20261225 10:00:00", "2026-12-25/ten past", "tomorrow/10:00:00"}) {
        service.set(answer);
        reward->validateTime();
        settle();
        EXPECT_EQ(PlayerProgress::_timer.get(), "Standby") << answer;
        EXPECT_EQ(label(), "Checking the time") << answer;
    }
}

TEST_F(DailyRewardTest, AStoredDateLaterThanTheServersKeepsCheckingTheTime) {
    // By clock time alone the hour from 09:00:00 is over at the server's 10:00:00, but the stored
    // date 20270101 is ahead of 20261225, so the reward stays closed.
    PlayerProgress::_timer.set("09:00:00");
    PlayerProgress::_date.set(20270101);
    open();
    EXPECT_TRUE(rt.log().contains("error with date"));
    EXPECT_EQ(label(), "Checking the time");
    EXPECT_FALSE(ready());
}

}  // namespace
