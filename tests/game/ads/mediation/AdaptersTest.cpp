/*
 * Drives the network adapters against a sandbox that records each load, show, hide and cache call,
 * with fill, latency and results set by the test. An adapter call starts a load, stepping the
 * runtime delivers its outcome, and the test compares the recorded calls and the adapter's flags.
 * The fixture gives the static identifiers distinct values, so a recorded identifier tells which
 * step of a fallback chain made the request. Clearing the records midway separates a test's
 * preparation from the calls it checks.
 */
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;
using Call = AdCallKind;
using Fmt = AdFormat;
using Net = AdNetwork;

namespace {

// Identifiers of one network's loads of one format, in order.
std::vector<std::string> loadIds(const MediationRig& ads, Net network, Fmt format) {
    std::vector<std::string> ids;
    for (const auto& c : ads.sandbox->recorder().calls())
        if (c.network == network && c.format == format && c.call == Call::Load) ids.push_back(c.id);
    return ids;
}

// The fallback order for Facebook is custom, plain, then all; for AdMob it is custom, high, then
// plain. Two equal values would make steps of a chain look the same in the records.
void giveIdentifiers() {
    AdIDs::FBInter_CustomID = "inter-custom";
    AdIDs::FBInterID = "inter";
    AdIDs::FBInter_AllID = "inter-all";
    AdIDs::FBInterPanel_CustomID = "panel-custom";
    AdIDs::FBInterPanelID = "panel";
    AdIDs::FBInterPanel_AllID = "panel-all";
    AdIDs::FBVideoID_Custom = "video-custom";
    AdIDs::FBVideoID = "video";
    AdIDs::FBVideoID_All = "video-all";
    AdIDs::AdmobInter_CustomID = "admob-custom";
    AdIDs::AdmobInter_HighID = "admob-high";
    AdIDs::AdmobInterID = "admob";
}

class Adapters : public ::testing::Test {
protected:
    // The rig is already built when this body runs, so the records are cleared last and a test
    // starts with none.
    Adapters() {
        giveIdentifiers();
        ads.forget();
    }
    TestRuntime rt{MediationRig::options()};
    MediationRig ads{rt};
};

}  // namespace

TEST_F(Adapters, EachFailedLoadMovesToTheNextIdentifierAndTheThirdFailureStops) {
    struct Case {
        const char* name;
        std::function<void()> load;
        Net network;
        Fmt format;
        std::vector<std::string> ids;
    } cases[] = {
        {"fb panel interstitial",
         [&] {
             // Selector 2 picks the panel identifiers and 0, in the next case, the general ones.
             ads.fb->fb_idSelector = 2;
             ads.fb->LoadInterstitial();
         },
         Net::Facebook,
         Fmt::Interstitial,
         {"panel-custom", "panel", "panel-all"}},
        {"fb general interstitial",
         [&] {
             ads.fb->fb_idSelector = 0;
             ads.fb->LoadInterstitial();
         },
         Net::Facebook,
         Fmt::Interstitial,
         {"inter-custom", "inter", "inter-all"}},
        {"fb rewarded video",
         [&] {
             // Cleared flags put the chain back at the custom identifier; they also record how far
             // earlier failures have moved it.
             ads.fbVideo->check1 = ads.fbVideo->check2 = false;
             ads.fbVideo->loadrewardedvideo();
         },
         Net::Facebook,
         Fmt::Rewarded,
         {"video-custom", "video", "video-all"}},
        {"admob interstitial with its selectors cleared",
         [&] {
             // Without this reset the chain would not start at its first identifier, as the next
             // case shows: the mediator's request goes straight to the last one and has nothing to
             // fall back to.
             ads.admob->check1 = ads.admob->check2 = false;
             ads.admob->Request_AdmobInterestitial();
         },
         Net::AdMob,
         Fmt::Interstitial,
         {"admob-custom", "admob-high", "admob"}},
        {"admob interstitial as the mediator asks",
         [&] { ads.admob->request_interestitial(); },
         Net::AdMob,
         Fmt::Interstitial,
         {"admob"}},
    };
    for (const Case& c : cases) {
        ads.forget();
        c.load();
        // Two seconds leave room for more than three failures, so a fourth load would appear in
        // the list and break the comparison.
        rt.stepSeconds(2.0);
        EXPECT_EQ(loadIds(ads, c.network, c.format), c.ids) << c.name;
    }
}

TEST_F(Adapters, ASuccessfulLoadStartsTheNextChainAgainFromTheCustomIdentifier) {
    ads.fb->fb_idSelector = 2;
    ads.sandbox->setFill(Net::Facebook, Fmt::Interstitial, 1.0);
    ads.fb->LoadInterstitial();
    rt.stepSeconds(0.5);
    ASSERT_TRUE(ads.fb->isLoaded);
    // Drops the first load, so the list below holds just the one that showing the ad starts.
    ads.forget();
    ads.fb->ShowInterstitial();
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Show), 1);
    // Reading "panel-custom" and not "panel" shows that success put the chain back at its start.
    // The loaded flag is down because no time has passed for the new load to answer.
    EXPECT_EQ(loadIds(ads, Net::Facebook, Fmt::Interstitial), std::vector<std::string>{"panel-custom"});
    EXPECT_FALSE(ads.fb->isLoaded);
}

TEST_F(Adapters, ShowingAFacebookInterstitialWithNothingLoadedOnlyStartsALoad) {
    ads.fb->ShowInterstitial();
    EXPECT_EQ(ads.calls(Net::Facebook, Fmt::Interstitial, Call::Show), 0);
    // No selector is set in this test, and the load goes to the general identifiers.
    EXPECT_EQ(loadIds(ads, Net::Facebook, Fmt::Interstitial), std::vector<std::string>{"inter-custom"});
}

TEST_F(Adapters, ANormalBannerRequestedAgainAfterItLoadedShowsInsteadOfReloading) {
    ads.sandbox->setFill(Net::AdMob, Fmt::Banner, 1.0);
    ads.admob->request_normal_banner();
    rt.stepSeconds(0.5);
    // This flag remembers that the banner has loaded. It makes the second request below show the
    // banner, so the load count stays at 1.
    EXPECT_TRUE(ads.admob->checknormalbanner);
    EXPECT_EQ(ads.sandbox->visibleBanners(), 0) << "loaded while not marked shown: hidden at once";
    ads.admob->request_normal_banner();
    rt.stepFrames(1);
    EXPECT_TRUE(ads.admob->is_admobban_show);
    EXPECT_EQ(ads.calls(Net::AdMob, Fmt::Banner, Call::Load), 1);
    EXPECT_EQ(ads.sandbox->visibleBanners(), 1);
}

TEST_F(Adapters, WithAdMobFillOffNothingIsAskedOfAdMob) {
    CorvaneAds::AdmobFill = false;
    ads.admob->request_normal_banner();
    ads.admob->request_smart_banner();
    ads.admob->request_Big_banner("big");
    ads.admob->request_interestitial();
    ads.admob->request_rewardvideo();
    // The whole record is compared, so a request passed on to another network would fail the test
    // too.
    EXPECT_TRUE(ads.sandbox->recorder().calls().empty());
}

TEST_F(Adapters, ABigBannerShownBeforeItLoadedOnlyRaisesTheFlag) {
    ads.admob->show_Big_banner();
    // The flag is static on the main-menu manager, so it can be raised with no banner behind it.
    EXPECT_TRUE(AdsManagerMainMenu::IsBigBannerShowing);
    EXPECT_TRUE(ads.sandbox->recorder().calls().empty());
}

TEST_F(Adapters, ChartboostCachesOnlyWhenNothingIsCached) {
    ads.ready(Net::Chartboost, Fmt::Interstitial);
    ads.forget();
    ads.chartboost->casheinstertital();
    // The leading space belongs to the logged text, since the count looks for the exact line.
    EXPECT_EQ(ads.logged(" cache chartboost Called"), 1);
    // The message is expected when an ad is already cached: it tells that no new cache call was
    // made.
    EXPECT_EQ(ads.logged(" NO CACHE"), 1);
    EXPECT_EQ(ads.calls(Net::Chartboost, Fmt::Interstitial, Call::Cache), 0);
}

TEST_F(Adapters, StartAppsFlagFallsOnlyWhenTheReloadAfterAShowFails) {
    ads.ready(Net::StartApp, Fmt::Interstitial);
    ads.startApp->show_interestitialad();
    // Still true right after the show, because the reload has been started and not yet answered.
    // The failure arrives within the half second below and lowers the flag.
    EXPECT_TRUE(ads.startApp->is_interstAvailable);
    rt.stepSeconds(0.5);
    EXPECT_FALSE(ads.startApp->is_interstAvailable);
}

TEST_F(Adapters, ACallbackArrivingAfterItsAdaptersObjectWasDestroyedChangesNothing) {
    ads.sandbox->setFill(Net::Facebook, Fmt::Interstitial, 1.0);
    ads.sandbox->setFill(Net::AdMob, Fmt::Rewarded, 1.0);
    ads.fb->LoadInterstitial();
    ads.admob->request_rewardvideo();
    // Both loads are still waiting for their answer here. With fill at 1.0 they would succeed
    // within the next second, so the missing log lines come from the destroyed adapters and not
    // from failed loads.
    Object::destroy(ads.managers);
    rt.stepSeconds(1.0);
    EXPECT_EQ(ads.logged("Interstitial ad loaded."), 0);
    EXPECT_EQ(ads.logged("onvideo load"), 0);
    EXPECT_FALSE(AdsFBInterstitialController::instance);
    EXPECT_EQ(rt.log().count(LogLevel::Error), 0);
}

TEST(UnityAdsAdapter, ARewardedVideoPaysOnlyWhenItFinished) {
    for (const char* result : {"skipped", "failed", "finished"}) {
        // The result is part of the options a runtime is built with, so each outcome gets its own
        // runtime and rig.
        TestRuntime rt{
            MediationRig::options(std::string("defaults: {fill: 0, latency: 0.1, show: 1, result: ") + result + "}")};
        MediationRig ads{rt};
        int rewards = 0;
        AdsMainManagerController::videocomplete.subscribe(&rt, [&](const Sender&, const EventArgs&) { ++rewards; });
        ads.ready(Net::UnityAds, Fmt::Rewarded);
        // Slot 4 holds the network order for rewarded video; with one name in it the request can
        // go nowhere but Unity Ads.
        CorvaneAds::setdata_orderstring(4, "unityad");
        ads.forget();
        ads.mediator->loadReward_VideoAd();
        rt.stepSeconds(1.5);
        // The result handler must run for each outcome, so a reward count of 0 means that no
        // reward was paid and not that the callback never came.
        EXPECT_EQ(ads.logged("HandleRewardResult"), 1) << result;
        EXPECT_EQ(rewards, std::string(result) == "finished" ? 1 : 0) << result;
    }
}
