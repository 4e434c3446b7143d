/*
 * Drives the mediator's interstitial entry points, its fallback and its house-ad close
 * notification against sandbox networks, and checks who was asked, who was shown and what was
 * reported. Most tests set an order string or the round-robin flag, mark networks ready, clear the
 * records with forget(), make a request and then read the recorder, events and log. The mediator
 * keeps its round-robin cursor and fallback stage between requests, so several tests set those
 * fields by hand to begin at a known place. The number given to setdata_orderstring picks the
 * placement, and it must match the entry point called.
 */
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/MediatorMessage.h"
#include "game/ads/promo/MyGifHandler.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;
using Call = AdCallKind;
using Fmt = AdFormat;
using Net = AdNetwork;

namespace {

// Members are built in declaration order before the constructor body runs: the runtime, then the
// rig that refers to it. forget() therefore comes last and drops the loads the rig caused while
// starting, so counts begin at zero in each test.
class Interstitials : public ::testing::Test {
protected:
    Interstitials() { ads.forget(); }
    TestRuntime rt{MediationRig::options()};
    MediationRig ads{rt};
};

}  // namespace

// Each of the three passes asks a network once, hence 3 loads for Facebook and 3 for AdMob. The
// fallback that follows finds nothing either, so no ad is on screen and its stage counter is back
// at 0.
TEST_F(Interstitials, TheOrderWalkMakesThreePassesAskingEachNetworkToLoadThenFallsBack) {
    CorvaneAds::setdata_orderstring(0, "fb,unity,admob");
    ads.mediator->Load_Instertitial_Selection_Ad();
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Load), 3);
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Interstitial, Call::Load), 3);
    EXPECT_EQ(ads.logged("facebook Func Called . . . . ."), 3);
    EXPECT_EQ(ads.logged("static fullscreen AD"), 2) << "one fallback: two cycles of its stages";
    EXPECT_EQ(ads.mediator->countlastattempt, 0);
    EXPECT_TRUE(ads.sandbox->showing().empty());
}

TEST_F(Interstitials, TheFirstReadyNetworkShowsAndReportsItsShow) {
    CorvaneAds::setdata_orderstring(1, "fb,admob,chartboost");
    ads.ready(Net::AdMob, Fmt::Interstitial);
    // ready() steps two frames, and whatever the adapters record in them must not be counted as
    // part of the request below.
    ads.forget();
    ads.mediator->Load_Instertitial_GP_Ad();
    EXPECT_EQ(ads.callsOf(Call::Load), (std::vector<std::string>{"fb interstitial", "admob interstitial"}))
        << "Facebook asked to load, AdMob shown and reloaded at once; Chartboost never reached";
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Interstitial, Call::Show), 1);
    EXPECT_EQ(ads.events(), std::vector<std::string>{"ADShow Admob"});
    EXPECT_EQ(ads.sandbox->showing().size(), 1u);
}

// StartApp answers an interstitial request with its splash format, so the Show is looked up under
// Splash. Facebook comes second in the order and gets no load, which proves that the walk stopped
// at StartApp.
TEST_F(Interstitials, StartAppInAnInterstitialOrderShowsItsSplashAdAndEndsTheWalk) {
    CorvaneAds::setdata_orderstring(2, "startapp,fb");
    ads.mediator->Load_Instertitial();
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Splash, Call::Show), 1);
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Load), 0);
    EXPECT_TRUE(ads.events().empty()) << "no event, and no fallback";
}

// Chartboost requests are recorded as Cache and not as Load, so each network is counted under its
// own kind. The missing event is the one every run of the fallback sends, which shows that this
// placement ends without it.
TEST_F(Interstitials, TheSplashWalkShowsNothingAndNoHouseAdWhenNoNetworkCan) {
    CorvaneAds::setdata_orderstring(8, "fb,chartboost");
    ads.mediator->Load_Splash_Ad();
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Load), 3);
    EXPECT_EQ(ads.calls(Net::Chartboost, Fmt::Interstitial, Call::Cache), 3);
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 0);
}

// Twelve attempts over six slots visit each slot twice. The cursor keeps the total, 12, while the
// attempt counter goes back to 0 for the next request.
TEST_F(Interstitials, TheRoundRobinGivesUpAfterTwelveAttemptsAndFallsBackOnce) {
    CorvaneAds::Ad_RoundRobin = true;
    ads.mediator->Load_Instertitial_GP_Ad();
    EXPECT_EQ(ads.mediator->count_Network, 12);
    EXPECT_EQ(ads.mediator->max_attempt, 0);
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Load), 2) << "every slot twice";
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Interstitial, Call::Load), 2);
    EXPECT_EQ(ads.calls(Net::Chartboost, Fmt::Interstitial, Call::Cache), 2);
    EXPECT_EQ(ads.calls(Net::IronSource, Fmt::Interstitial, Call::Load), 2);
    EXPECT_EQ(ads.calls(Net::AppLovin, Fmt::Interstitial, Call::Preload), 2);
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 2) << "one fallback";
    EXPECT_EQ(ads.logged("Admob Func Called . . . . ."), 0) << "the round robin prints nothing";
}

// The slot is the cursor modulo 6: 7 gives slot 1, Unity Ads, and the cursor moves to 8. The next
// request comes from another placement and goes on with 8, slot 2, which is AdMob, and leaves 9.
TEST_F(Interstitials, TheRoundRobinCursorIsSharedByEveryPlacement) {
    CorvaneAds::Ad_RoundRobin = true;
    ads.ready(Net::UnityAds, Fmt::Interstitial);
    ads.mediator->count_Network = 7;
    // A value other than 0 makes it visible which shows reset the attempts: Unity Ads leaves the
    // 3, AdMob below sets it to 0.
    ads.mediator->max_attempt = 3;
    ads.forget();
    ads.mediator->Load_Instertitial_Selection_Ad();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"ADShow UnityAD"});
    EXPECT_EQ(ads.mediator->count_Network, 8);
    EXPECT_EQ(ads.mediator->max_attempt, 3) << "a Unity Ads show leaves the attempts as they were";

    // Unity Ads is withdrawn so that it cannot answer again and hide where the cursor really
    // stands.
    ads.ready(Net::UnityAds, Fmt::Interstitial, false);
    ads.ready(Net::AdMob, Fmt::Interstitial);
    ads.forget();
    ads.mediator->Load_Instertitial_GP_Ad();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"ADShow Admob"}) << "the next request starts at slot 2";
    EXPECT_EQ(ads.mediator->count_Network, 9);
    EXPECT_EQ(ads.mediator->max_attempt, 0);
}

// The exit placement has its own slot table, in which AdMob is absent. With only AppLovin ready,
// the walk asks Facebook, Chartboost and IronSource on its way and leaves the cursor at 6.
TEST_F(Interstitials, TheExitRoundRobinHasAnEmptySlotAndAnExtraStepAfterAppLovin) {
    CorvaneAds::Ad_RoundRobin = true;
    ads.ready(Net::AppLovin, Fmt::Interstitial);
    ads.forget();
    ads.mediator->Load_Instertitial();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"aplovin Ad show"});
    EXPECT_EQ(ads.callsOf(Call::Load), (std::vector<std::string>{"fb interstitial", "ironsource interstitial"}));
    EXPECT_EQ(ads.calls(Net::Chartboost, Fmt::Interstitial, Call::Cache), 1);
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Interstitial, Call::Load), 0) << "AdMob has no exit slot";
    EXPECT_EQ(ads.mediator->max_attempt, 0);
    EXPECT_EQ(ads.mediator->count_Network, 6);

    ads.ready(Net::AppLovin, Fmt::Interstitial, false);
    // Puts the cursor back to slot 0, so that the 12 checked below is the movement of this one
    // walk.
    ads.mediator->count_Network = 0;
    ads.forget();
    ads.mediator->Load_Instertitial();
    EXPECT_EQ(ads.mediator->count_Network, 12);
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Load), 1)
        << "the extra step moves the second pass past slot 0";
    EXPECT_EQ(ads.calls(Net::AppLovin, Fmt::Interstitial, Call::Preload), 2);
}

// In C++ -5 % 6 is -5, so a plain remainder would match no slot numbered from 0. The twelve
// attempts still have to count: -5 + 12 = 7, followed by one complete fallback, which sends its
// event twice.
TEST_F(Interstitials, ANegativeCursorStillLandsOnASlot) {
    CorvaneAds::Ad_RoundRobin = true;
    ads.mediator->count_Network = -5;
    ads.mediator->Load_Instertitial_GP_Ad();
    EXPECT_EQ(ads.mediator->count_Network, 7);
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 2);
}

// The fallback's stages go by lastattempt: StartApp, then the GIF at 1, the picture at 2 and the
// wrap to StartApp after 3. A disabled StartApp ends the run but still moves the stage on to 1.
TEST_F(Interstitials, FallbackWithStartAppDisabledEndsAtOnceAndTheNextStartsAtTheGifStage) {
    CorvaneAds::AD_DisableStartApp = true;
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 1);
    EXPECT_EQ(ads.mediator->lastattempt, 1);
    EXPECT_EQ(ads.mediator->countlastattempt, 1) << "the disabled stage keeps its count";
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Interstitial, Call::Load), 0);

    ads.mediator->Load_BuitinInstertitial_real();
    // No forget() lies between the two calls, so the 3 is a running total: one event from the
    // first call and two from the second, which passes the wrap.
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 3) << "GIF, picture, wrap, then StartApp ends it";
    EXPECT_EQ(ads.mediator->lastattempt, 1);
    EXPECT_EQ(ads.mediator->countlastattempt, 4);
}

TEST_F(Interstitials, FallbackShowsAnAvailableStartAppAdAndTheNextStartsAtTheGifStage) {
    ads.ready(Net::StartApp, Fmt::Interstitial);
    // Checks the adapter's flag first, so a failure in set-up is not mistaken for a fault in the
    // fallback.
    ASSERT_TRUE(ads.startApp->is_interstAvailable);
    ads.forget();
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"ADShow Not AT ALL", "ADShow StartApp"}));
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Interstitial, Call::Show), 1);
    EXPECT_EQ(ads.mediator->lastattempt, 1);
    EXPECT_EQ(ads.mediator->countlastattempt, 0);
}

// Two cycles of three kinds make six tries, after which the counter returns to 0. The stage is not
// reset with it and stays at 3.
TEST_F(Interstitials, FallbackWithNothingAvailableTriesEachKindTwice) {
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.eventCount("ADShow Not AT ALL"), 2);
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Interstitial, Call::Load), 2);
    EXPECT_EQ(ads.mediator->countlastattempt, 0);
    EXPECT_EQ(ads.mediator->lastattempt, 3) << "where it stopped: the next fallback goes on from there";
    EXPECT_TRUE(ads.sandbox->showing().empty());
}

TEST_F(Interstitials, FallbackOpensTheFullScreenHousePictureWhenItIsOnDisk) {
    CorvaneAds::arlistfullinster = {"https://promo.example/full.png"};
    rt.make("Saver")->addComponent<FuLLInster_ImageSaver>()->is_firstAvailable = true;
    // Enters at the picture stage directly, so neither StartApp nor the GIF stage comes first. The
    // show moves the stage from 2 to 3.
    ads.mediator->lastattempt = 2;
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"ADShow Not AT ALL", "ADShow fullscreen"}));
    EXPECT_EQ(ads.mediator->lastattempt, 3);
    EXPECT_EQ(ads.mediator->countlastattempt, 0);
}

// Index 7 serves the tag "Panal" and index 5 serves a tag the mediator does not know. "Splash" has
// no order set in this test and yields the placeholder name.
TEST_F(Interstitials, NativePriorityReadsTheFirstEntryOfThePlacementsOrder) {
    CorvaneAds::setdata_orderstring(7, "fb,admob");
    CorvaneAds::setdata_orderstring(5, "admob");
    EXPECT_EQ(ads.mediator->Get_Native_Priority("Panal"), "fb");
    EXPECT_EQ(ads.mediator->Get_Native_Priority("Anything"), "admob");
    EXPECT_EQ(ads.mediator->Get_Native_Priority("Splash"), "no_namefound");
    EXPECT_EQ(ads.logged("********************************** tag Panal"), 1);
}

TEST_F(Interstitials, TheHouseAdCloseNotificationReachesItsSubscribersOnly) {
    // Raised with no subscriber: the call must go through quietly, and the later subscriber must
    // not receive it.
    ads.mediator->raise_fullinster_crossbtn_Event();
    int raised = 0;
    AdsMainManagerController::crossbtn.subscribe(this, [&](const Sender& s, const EventArgs&) {
        EXPECT_TRUE(s.isNone());
        ++raised;
    });
    ads.mediator->raise_fullinster_crossbtn_Event();
    EXPECT_EQ(raised, 1);
    // The event is static and the handler refers to a local variable, so it has to be removed
    // before the test returns. The checks above are EXPECT, which carry on after a failure, so
    // this line is still reached.
    AdsMainManagerController::crossbtn.unsubscribe(this);
}

TEST_F(Interstitials, FallbackOpensTheGifHouseAdWhenAGifIsLoaded) {
    CorvaneAds::arlistgif = {"https://promo.example/a.gif"};
    auto* gifs = rt.make("GifHandler")->addComponent<MyGifHandler>();
    ads.mediator->lastattempt = 1;
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.eventCount("ADShow Gif"), 0) << "no GIF in memory yet";

    // A manager without frames is enough, since the fallback only needs the list of loaded GIFs to
    // hold an entry.
    gifs->Gifs.allGifs.push_back(std::make_shared<MyGifManager>("a", 0, std::vector<GifTextureFrame>{}, 0, 1, 1));
    ads.forget();
    // The first run moved the stage on, so it is set to the GIF stage again.
    ads.mediator->lastattempt = 1;
    ads.mediator->Load_BuitinInstertitial_real();
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"ADShow Not AT ALL", "ADShow Gif"}));
    EXPECT_EQ(ads.mediator->lastattempt, 2);
    EXPECT_EQ(ads.mediator->countlastattempt, 0);
}

TEST_F(Interstitials, TheHouseAdsReachTheMediatorByItsObjectsName) {
    int raised = 0;
    AdsMainManagerController::crossbtn.subscribe(this, [&](const Sender&, const EventArgs&) { ++raised; });
    // Only the method's name is passed, with no pointer to the mediator, so renaming that method
    // means changing this string too.
    MediatorMessage::send("raise_fullinster_crossbtn_Event");
    EXPECT_EQ(raised, 1);
    AdsMainManagerController::crossbtn.unsubscribe(this);
}
