/*
 * Checks rewarded videos and banners through the mediator: the configured order, the fixed or
 * round-robin alternative, and what happens after a show or a hide. Rewards are counted through
 * the mediator's static videocomplete event, and network calls and analytics are read from the
 * rig. A video lasts two seconds here, so tests that care about payment step the clock past its
 * end before they look at the count.
 */
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;
using Call = AdCallKind;
using Fmt = AdFormat;
using Net = AdNetwork;

namespace {

// Banners is an alias of this class, so the banner tests run on the same fixture but are listed
// under their own suite name.
class RewardedVideos : public ::testing::Test {
protected:
    RewardedVideos() {
        // The handler holds this fixture's address while the event is static, so the destructor
        // must unsubscribe it or a later test would call into a dead object.
        AdsMainManagerController::videocomplete.subscribe(this, [this](const Sender&, const EventArgs&) { ++rewards; });
        ads.forget();
    }
    ~RewardedVideos() override { AdsMainManagerController::videocomplete.unsubscribe(this); }
    // The show length of 2 is what the 2.5 second steps below are measured against.
    TestRuntime rt{MediationRig::options("defaults: {fill: 0, latency: 0.1, show: 2}")};
    MediationRig ads{rt};
    int rewards = 0;
};

using Banners = RewardedVideos;

}  // namespace

// AdMob is asked to load because it has no video, then Facebook is ready and plays. The four names
// after it are not reached, so AdMob's is the only load.
TEST_F(RewardedVideos, TheOrderIsWalkedOnceAndTheFirstReadyNetworkPlaysAndPaysOnce) {
    CorvaneAds::setdata_orderstring(4, "admob,fb,unityad,chartboost,ironsource,applovin");
    ads.ready(Net::Facebook, Fmt::Rewarded);
    ads.forget();
    ads.mediator->loadReward_VideoAd();
    EXPECT_EQ(ads.callsOf(Call::Load), std::vector<std::string>{"admob rewarded"});
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"First RewardVideo Call", "RewardVideo Facebook"}));
    EXPECT_EQ(rewards, 0) << "the reward comes when the video has finished";

    // Steps past the two-second video. Before this the count is 0, after it exactly 1.
    rt.stepSeconds(2.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.eventCount("Video Reward"), 1);
    EXPECT_LT(ads.logged("Manager Controller Give Reward."), 2);
}

TEST_F(RewardedVideos, AnOrderOfUnknownNamesFallsToTheStartAppVideoUnlessStartAppIsDisabled) {
    // An interstitial order accepts "startapp", but the rewarded walk knows neither of these
    // names. The StartApp video is therefore the fallback and not an entry of the order.
    CorvaneAds::setdata_orderstring(4, "startapp,unity");
    ads.mediator->loadReward_VideoAd();
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"First RewardVideo Call", "RewardVideo StartApp"}));
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Rewarded, Call::Load), 1);

    ads.forget();
    // The same order is still in force, so the disabled switch alone accounts for the missing
    // event and load.
    CorvaneAds::AD_DisableStartApp = true;
    ads.mediator->loadReward_VideoAd();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"First RewardVideo Call"});
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Rewarded, Call::Load), 0);
}

TEST_F(RewardedVideos, TheFixedChainWithNothingReadyAsksEachNetworkOnceInItsOrder) {
    CorvaneAds::VideoAd_RoundRobin = true;
    ads.mediator->loadReward_VideoAd();
    // Gathers every kind of call but Show, because networks do not all ask for an ad with Load;
    // filtering by one kind would lose some of them and the order between them.
    std::vector<std::string> asked;
    for (const auto& c : ads.sandbox->recorder().calls())
        if (c.call != Call::Show) asked.push_back(adNetworkName(c.network) + " " + adFormatName(c.format));
    EXPECT_EQ(asked, (std::vector<std::string>{"fb rewarded", "admob rewarded", "chartboost rewarded",
                                               "startapp rewarded", "applovin rewarded"}));
    EXPECT_TRUE(ads.sandbox->showing().empty());
}

// StartApp's request does not depend on the outcome of the chain: it is made once although
// IronSource has a video and plays it.
TEST_F(RewardedVideos, TheFixedChainAsksStartAppEvenWhenIronSourcePlays) {
    CorvaneAds::VideoAd_RoundRobin = true;
    ads.ready(Net::IronSource, Fmt::Rewarded);
    ads.forget();
    ads.mediator->loadReward_VideoAd();
    EXPECT_EQ(ads.calls(Net::StartApp, Fmt::Rewarded, Call::Load), 1);
    EXPECT_EQ(ads.calls(Net::IronSource, Fmt::Rewarded, Call::Show), 1);
    EXPECT_EQ(ads.eventCount("RewardVideo ironsource"), 1);
    // The wait makes the 0 meaningful: the video's two seconds are over, so the reward is absent
    // and not merely late.
    rt.stepSeconds(2.5);
    EXPECT_EQ(rewards, 0) << "an IronSource video pays nothing";
}

// AppLovin is not marked ready, yet nothing is loaded for it: a ready Facebook video is enough to
// stop the refill. The status line runs its parts together without separators and has no value
// after "Mp-", so the text must be matched exactly.
TEST_F(RewardedVideos, TheRefillPrintsWhatIsReadyAndLoadsNothingWhenFacebookIs) {
    ads.ready(Net::Facebook, Fmt::Rewarded);
    ads.ready(Net::UnityAds, Fmt::Rewarded);
    ads.ready(Net::AdMob, Fmt::Rewarded);
    ads.ready(Net::IronSource, Fmt::Rewarded);
    ads.forget();
    ads.mediator->Request_RewardedVideoAd();
    EXPECT_EQ(ads.logged("fb-TrueUn-TrueSt-FalseAd-TrueMp-irsTrue"), 1);
    EXPECT_TRUE(ads.sandbox->recorder().calls().empty());
}

TEST_F(RewardedVideos, TheRefillLoadsTheNetworksThatHaveNoVideo) {
    ads.mediator->Request_RewardedVideoAd();
    EXPECT_EQ(ads.logged("fb-FalseUn-FalseSt-FalseAd-FalseMp-irsFalse"), 1);
    // Looks at calls of the kind Load alone, in the order they were made; requests recorded as
    // another kind would not appear in this list.
    EXPECT_EQ(ads.callsOf(Call::Load),
              (std::vector<std::string>{"fb rewarded", "admob rewarded", "applovin rewarded"}));
}

// A first request with nothing loaded makes AdMob and Facebook load and puts no banner up. The
// last two names add no call.
TEST_F(Banners, TheWalkAsksAdMobAndFacebookSkipsUnknownNamesAndReportsNoBanner) {
    CorvaneAds::setdata_orderstring(3, "admob,fb,applovin,unity");
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.callsOf(Call::Load), (std::vector<std::string>{"admob banner", "fb banner"}));
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"First Banner", "NotATALL Banner"}));
    EXPECT_EQ(ads.sandbox->visibleBanners(), 0);

    ads.forget();
    // With StartApp disabled the closing "NotATALL Banner" event is not sent either, so only the
    // opening one remains.
    CorvaneAds::AD_DisableStartApp = true;
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"First Banner"});
}

TEST_F(Banners, ALoadedBannerShowsOnceAndIsNeverStacked) {
    CorvaneAds::setdata_orderstring(3, "admob,fb,applovin,unity");
    ads.ready(Net::AdMob, Fmt::Banner);
    ASSERT_TRUE(ads.mediator->is_admobbaner);
    ads.forget();
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.events(), (std::vector<std::string>{"First Banner", "ADShow Banner Admob"}));
    EXPECT_TRUE(ads.admob->is_admobban_show);
    EXPECT_EQ(ads.sandbox->visibleBanners(), 1);

    // While a banner is up, a new request stops before its first event, so even "First Banner" is
    // missing.
    ads.forget();
    ads.mediator->Load_Banner_Ad();
    EXPECT_TRUE(ads.events().empty());
    EXPECT_EQ(ads.sandbox->visibleBanners(), 1);
}

TEST_F(Banners, HidingAShownFacebookBannerDestroysItAndLoadsTheNext) {
    CorvaneAds::setdata_orderstring(3, "fb");
    ads.ready(Net::Facebook, Fmt::Banner);
    ads.mediator->Load_Banner_Ad();
    ASSERT_TRUE(ads.fbBanner->is_fb_bannershow);
    // Clears the loads made while the banner was prepared and shown, so the single load counted
    // below is the one hide_Banner() starts.
    ads.forget();
    ads.mediator->hide_Banner();
    EXPECT_FALSE(ads.mediator->is_facebookbaner);
    EXPECT_FALSE(ads.fbBanner->is_fb_bannershow);
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Banner, Call::Destroy), 1);
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Banner, Call::Load), 1);
    EXPECT_EQ(ads.sandbox->visibleBanners(), 0);
}

// A successful show leaves ban_attempt at 0, so the next request tries AdMob again. A request that
// finds no AdMob banner asks for one load and moves the state to 1.
TEST_F(Banners, TheRoundRobinShowsALoadedAdMobBannerAndStaysOnAdMob) {
    CorvaneAds::BannerAd_RoundRobin = true;
    ads.ready(Net::AdMob, Fmt::Banner);
    ads.forget();
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.eventCount("ADShow Banner Admob"), 1);
    EXPECT_EQ(ads.mediator->ban_attempt, 0);

    // The shown banner must go first, since a request made while one is visible does nothing.
    ads.mediator->hide_Banner();
    ads.ready(Net::AdMob, Fmt::Banner, false);
    ads.forget();
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.mediator->ban_attempt, 1);
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Banner, Call::Load), 1);
    ads.forget();
    ads.mediator->Load_Banner_Ad();
    EXPECT_EQ(ads.events(), std::vector<std::string>{"First Banner"}) << "state 1 has no step";
}

// The adapter receives its state as event names. "LOADED" sets the mediator's flag only when
// bannershow is already true, and "LOADFAILED" clears it.
TEST_F(Banners, AnAppLovinBannerCountsAsLoadedOnlyWhileItIsMarkedShown) {
    ads.applovin->onAppLovinEventReceived("LOADED");
    EXPECT_FALSE(ads.mediator->is_ApLovinbaner);
    ads.applovin->bannershow = true;
    ads.applovin->onAppLovinEventReceived("LOADED");
    EXPECT_TRUE(ads.mediator->is_ApLovinbaner);
    ads.applovin->onAppLovinEventReceived("LOADFAILED");
    EXPECT_FALSE(ads.mediator->is_ApLovinbaner);
}
