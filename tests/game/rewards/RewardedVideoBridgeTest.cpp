/*
 * Checks that a rewarded video pays the screen that asked for it, once, and only when the video
 * finished. Each screen is a hidden object with a bridge bound to the screen's reward method.
 * Showing the object and raising a button event makes the screen ask, the mediator plays a
 * simulated video, and its completion comes back through the bridge. The tests step the clock and
 * then read the payment from the player's progress or from a respawn counter.
 */
#include "game/rewards/RewardedVideoBridge.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/menus/videoUnlockLevel.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/WatchVideoToGetCoins.h"
#include "game/ride/WatchVideoToContinueGame.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

#include <functional>

using ZemAdSdk::CorvaneAds;

namespace {

// Made inactive so that components can be added and their fields filled before the screen is
// shown.
GameObject* hidden(TestRuntime& rt, const std::string& name) {
    GameObject* o = rt.make(name);
    o->setActive(false);
    return o;
}

// A screen's object, inactive until shown, carrying its bridge (first, as the menus place it) bound to the
// screen's reward.
template <class Screen>
Screen* withBridge(TestRuntime& rt, const std::string& name, const std::string& reward) {
    GameObject* object = hidden(rt, name);
    // The reward is bound by method name on the whole object, so the binding can be made before
    // the Screen component exists; the string must match one of that component's methods.
    object->addComponent<RewardedVideoBridge>()->onVideoWatched.add({object, "", reward, {}});
    return object->addComponent<Screen>();
}

// The three framework screens that offer a rewarded video, as the menus and the ride lay them out.
struct Screens {
    explicit Screens(TestRuntime& rt) {
        coins = withBridge<WatchVideoToGetCoins>(rt, "FreeCurrency", "afterWatchedVideo");
        coins->VideoAvailable = rt.make("VideoAvailable");
        coins->NoAvailable = rt.make("NoAvailable");
        unlock = withBridge<videoUnlockLevel>(rt, "VideoUnlockPanel", "OnVideoWatched");
        unlock->buttonText = rt.make("WatchLabel")->addComponent<Text>();
        unlock->LevelSelMenu = hidden(rt, "AirportMenu");
        offer = withBridge<WatchVideoToContinueGame>(rt, "WatchVideoMenu", "afterWatchedVideo");
        offer->fillmage = rt.make("Ring")->addComponent<Image>();
        offer->HUD = hidden(rt, "HUD");
        offer->gameEnd = hidden(rt, "GameEnd");
        offer->Watchvediomenu = &offer->gameObject();
        KivEvents::OnPlayerRespawn.subscribe(this, [this](const Sender&, const EventArgs&) { ++respawns; });
    }
    // The event is static and holds a lambda that uses this object, so without the unsubscribe a
    // respawn raised for the next rig would write to a dead counter.
    ~Screens() { KivEvents::OnPlayerRespawn.unsubscribe(this); }
    // A copy would point at the same screens, but its address is not the one subscribed, so its
    // own respawn count would stand still.
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // What each screen has paid so far: videos' worth of coins, levels opened, continues.
    int coinsPaid() const { return PlayerProgress::TotalCurrency.get() / coins->FreeCoinAmount; }
    // A level counts as opened when the stored value is exactly 3; any other value gives 0.
    int levelsOpened() const { return PlayerPrefs::getInt("Level_2") == 3 ? 1 : 0; }
    int continues() const { return respawns; }

    WatchVideoToGetCoins* coins = nullptr;
    videoUnlockLevel* unlock = nullptr;
    WatchVideoToContinueGame* offer = nullptr;
    int respawns = 0;
};

// One row per screen. The object and its payment are looked up through functions because the
// Screens are built afresh for each run, after the table.
struct Offer {
    const char* name;
    std::function<GameObject&(Screens&)> object;
    const char* button;
    std::function<int(const Screens&)> paid;
};
const Offer offers[] = {
    {"free coins", [](Screens& s) -> GameObject& { return s.coins->gameObject(); }, "Watch",
     [](const Screens& s) { return s.coinsPaid(); }},
    {"unlock", [](Screens& s) -> GameObject& { return s.unlock->gameObject(); }, "watchVideo",
     [](const Screens& s) { return s.levelsOpened(); }},
    {"continue", [](Screens& s) -> GameObject& { return s.offer->gameObject(); }, "WatchVideo",
     [](const Screens& s) { return s.continues(); }},
};

// Each screen listening on buttonUp hears the press and picks out its own by the sender's name, so
// Watch and WatchVideo mean different screens.
void press(const char* button) { KivEvents::raise(KivButton::buttonUp, Sender(button)); }

// Facebook alone in the rewarded order, its video loaded; each video shows for two seconds.
struct VideoRig {
    // The result is pasted into the sandbox's settings text, so it must be a word the sandbox
    // knows; finished, skipped and failed are used here.
    explicit VideoRig(const std::string& result)
        : rt(MediationRig::options("defaults: {fill: 1, latency: 0.1, show: 2, result: " + result + "}")), ads(rt) {
        CorvaneAds::setdata_orderstring(4, "fb");
        ads.ready(AdNetwork::Facebook, AdFormat::Rewarded);
        ads.forget();
    }
    // Declared before ads because members are built in this order and ads is constructed from rt.
    TestRuntime rt;
    MediationRig ads;
};

}  // namespace

TEST(RewardedVideoBridge, EachScreenIsPaidOnceForAFinishedVideoAndNeverForASkippedOrFailedOne) {
    for (const std::string result : {"finished", "skipped", "failed"}) {
        for (const Offer& offer : offers) {
            // A new rig and new screens for each of the nine runs keep one run's payment out of
            // the next one's count.
            VideoRig rig(result);
            Screens screens(rig.rt);
            offer.object(screens).setActive(true);
            rig.rt.stepFrames(1);
            press(offer.button);
            EXPECT_EQ(rig.ads.calls(AdNetwork::Facebook, AdFormat::Rewarded, AdCallKind::Show), 1)
                << offer.name << " " << result;
            // The video shows for 2 seconds, so one second after the press it is still on.
            rig.rt.stepSeconds(1.0);
            EXPECT_EQ(offer.paid(screens), 0) << offer.name << " " << result << ": nothing while the video plays";
            // Long enough for the refill's next video to load and for any second answer to arrive.
            rig.rt.stepSeconds(5.0);
            EXPECT_EQ(offer.paid(screens), result == "finished" ? 1 : 0) << offer.name << " " << result;
            EXPECT_EQ(rig.ads.eventCount("Video Reward"), result == "finished" ? 1 : 0) << offer.name << " " << result;
        }
    }
}

TEST(RewardedVideoBridge, WithTwoScreensListeningOnlyTheOneThatAskedIsPaid) {
    VideoRig rig("finished");
    Screens screens(rig.rt);
    screens.coins->gameObject().setActive(true);
    screens.offer->gameObject().setActive(true);
    screens.offer->fillmage->setFillAmount(0.0f);
    rig.rt.stepFrames(1);

    press("Watch");
    rig.rt.stepSeconds(3.0);
    EXPECT_EQ(screens.coinsPaid(), 1);
    EXPECT_EQ(screens.continues(), 0);
    rig.ads.mediator->give_Reward();
    EXPECT_EQ(screens.coinsPaid(), 1) << "a second completion after one ask (a late StartApp video) pays nothing";

    rig.ads.ready(AdNetwork::Facebook, AdFormat::Rewarded);
    press("WatchVideo");
    rig.rt.stepSeconds(3.0);
    // The coins screen is still active, yet its earlier, answered ask earns nothing from the
    // second video.
    EXPECT_EQ(screens.coinsPaid(), 1);
    EXPECT_EQ(screens.continues(), 1);
}

// The mediator's other caller keeps its own contract: clearing drops a screen's ask still in flight.
TEST(RewardedVideoBridge, AnotherCallerAskingAfterTheScreenTakesTheReward) {
    VideoRig rig("finished");
    Screens screens(rig.rt);
    screens.coins->gameObject().setActive(true);
    rig.rt.stepFrames(1);
    press("Watch");
    int other = 0;
    // Order matters here: the clearing comes after the press, so it takes away the screen's ask
    // while the video runs on, and then the new listener takes its place.
    rig.ads.mediator->removeall_rewardevent();
    AdsMainManagerController::videocomplete.subscribe(&other, [&other](const Sender&, const EventArgs&) { ++other; });
    rig.rt.stepSeconds(3.0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(screens.coinsPaid(), 0);
}

TEST(RewardedVideoBridge, AContinueOfferThatRunsOutWhileItsVideoPlaysContinuesNothing) {
    VideoRig rig("finished");
    Screens screens(rig.rt);
    screens.offer->gameObject().setActive(true);
    // The press comes 9 seconds into the offer; 3 seconds later the video has ended and the offer
    // has given way to the game-end panel.
    rig.rt.stepSeconds(9.0);
    press("WatchVideo");
    rig.rt.stepSeconds(3.0);
    EXPECT_TRUE(screens.offer->gameEnd->activeSelf());
    EXPECT_EQ(rig.ads.eventCount("Video Reward"), 1) << "the video did finish";
    EXPECT_EQ(screens.continues(), 0);
    EXPECT_FALSE(screens.offer->HUD->activeSelf());
}

// The screens' availability follows the networks: the free-coins screen through the hub's flag, the unlock
// panel through the framework's own check. A video that would pay nothing (IronSource) is no offer.
TEST(RewardedVideoBridge, AvailabilityAnswersFollowTheSandboxLoadedState) {
    // With fill 0 no network gets a video by itself, so the ready() calls below decide what is
    // loaded.
    TestRuntime rt{MediationRig::options("defaults: {fill: 0, latency: 0.1}")};
    MediationRig ads{rt};
    CorvaneAds::setdata_orderstring(4, "ironsource,fb");
    Screens screens(rt);
    auto shows = [&] {
        // Switching a screen off and on makes it ask about availability again; without this the
        // earlier answer could still be showing.
        for (GameObject* screen : {&screens.coins->gameObject(), &screens.unlock->gameObject()}) {
            screen->setActive(false);
            screen->setActive(true);
        }
        const bool coins = screens.coins->VideoAvailable->activeSelf();
        EXPECT_NE(coins, screens.coins->NoAvailable->activeSelf());
        const bool unlock = screens.unlock->buttonText->text() == "Watch Video ";
        EXPECT_EQ(coins, unlock) << "both screens hear the same answer";
        return coins;
    };
    EXPECT_FALSE(shows());
    ads.ready(AdNetwork::IronSource, AdFormat::Rewarded);
    EXPECT_FALSE(shows()) << "IronSource first in the order: its video would pay nothing";
    ads.ready(AdNetwork::IronSource, AdFormat::Rewarded, false);
    ads.ready(AdNetwork::Facebook, AdFormat::Rewarded);
    EXPECT_TRUE(shows());
    ads.ready(AdNetwork::Facebook, AdFormat::Rewarded, false);
    EXPECT_FALSE(shows());
}

// No MediationRig is made here, so the screens run with no ad manager to answer them.
TEST(RewardedVideoBridge, WithoutAnAdManagerAScreenIsToldNoVideoAndAskingLogsIt) {
    TestRuntime rt;
    Screens screens(rt);
    screens.coins->gameObject().setActive(true);
    EXPECT_TRUE(screens.coins->NoAvailable->activeSelf());
    press("Watch");
    EXPECT_TRUE(rt.log().contains("no ad manager"));
    EXPECT_EQ(screens.coinsPaid(), 0);
}
