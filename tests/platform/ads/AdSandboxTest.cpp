/*
 * Drives the wrappers of several ad networks against a sandbox whose fill, latency, show time and
 * result come from a short YAML text. Except for the last test, each builds a Sandbox, sets
 * handlers or asks for ads, and then steps the runtime, because answers to a load are delivered
 * while frames are stepped and not inside the call. The checks then read the callbacks, the
 * readiness answers, the ads on screen and the recorded calls. The network wrappers with static
 * calls reach the sandbox without being handed it, so a Sandbox has to exist before they are used.
 */
#include "platform/ads/AdSandbox.h"

#include "engine/core/GameObject.h"
#include "platform/ads/AdMob.h"
#include "platform/ads/AppLovin.h"
#include "platform/ads/AudienceNetwork.h"
#include "platform/ads/Chartboost.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/StartApp.h"
#include "platform/ads/UnityAds.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Puts the profile into a copy of the options, so that the constructor below can pass everything
// to the runtime as one expression and the caller's options stay as they were.
TestRuntime::Options withProfile(TestRuntime::Options options, const std::string& yaml) {
    options.adsProfile = yaml;
    return options;
}

// The runtime is declared before the pointer and is therefore built first, which the pointer's
// initialiser needs, since it takes the address of the sandbox inside that runtime. The pointer
// owns nothing and is good only while the runtime lives. By default a load is filled on the next
// stepped frame and an ad stays up for one second.
struct Sandbox {
    explicit Sandbox(const std::string& yaml = "defaults: {fill: 1, latency: 0, show: 1}",
                     TestRuntime::Options options = {})
        : rt(withProfile(options, yaml)), sandbox(&rt.ads()) {}
    TestRuntime rt;
    AdSandbox* sandbox;
};

}  // namespace

// The steps stay clear of the 0.5 second latency on both sides: 0.45 is still too early, and
// another 0.1 makes 0.55, which is past it.
TEST(AdSandbox, AnswersArriveOnALaterFrameAfterTheLatency) {
    Sandbox s("defaults: {fill: 1, latency: 0.5}");
    GameObject* host = s.rt.make("Host");
    AdMob::InterstitialAd ad(*host, "unit-1");
    int loaded = 0;
    ad.onAdLoaded = [&] { ++loaded; };
    ad.loadAd();
    EXPECT_EQ(loaded, 0) << "never inside the call";
    s.rt.stepSeconds(0.45);
    EXPECT_EQ(loaded, 0);
    s.rt.stepSeconds(0.1);
    EXPECT_EQ(loaded, 1);
    const auto& calls = s.sandbox->recorder().calls();
    // Only the load is recorded; its answer adds no entry of its own.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].network, AdNetwork::AdMob);
    EXPECT_EQ(calls[0].format, AdFormat::Interstitial);
    EXPECT_EQ(calls[0].call, AdCallKind::Load);
    EXPECT_EQ(calls[0].id, "unit-1");
}

// Five loads against three entries give fail, ok, fail, and then the last entry again for the
// fourth and fifth. The frame stepped inside the loop lets each load be answered before the next
// one starts.
TEST(AdSandbox, AFillListIsTakenOnePerLoadAndItsLastValueRepeats) {
    Sandbox s("defaults: {latency: 0}\nnetworks: {fb: {interstitial: {fill: [fail, ok, fail]}}}");
    GameObject* host = s.rt.make("Host");
    AudienceNetwork::InterstitialAd ad("p");
    ad.registerForAdInteraction(*host);
    std::string answers;
    ad.interstitialAdDidLoad = [&] { answers += "ok "; };
    ad.interstitialAdDidFailWithError = [&](const std::string&) { answers += "fail "; };
    for (int i = 0; i < 5; ++i) {
        ad.loadAd();
        s.rt.stepFrames(1);
    }
    EXPECT_EQ(answers, "fail ok fail fail fail ");
}

TEST(AdSandbox, AProbabilityFillIsTheSameForTheSameSeed) {
    auto draws = [](int seed) {
        Sandbox s("seed: " + std::to_string(seed) + "\ndefaults: {fill: 0.5, latency: 0}");
        GameObject* host = s.rt.make("Host");
        AdMob::InterstitialAd ad(*host, "u");
        std::string out;
        ad.onAdLoaded = [&] { out += '1'; };
        ad.onAdFailedToLoad = [&](const std::string&) { out += '0'; };
        for (int i = 0; i < 24; ++i) {
            ad.loadAd();
            s.rt.stepFrames(1);
        }
        return out;
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
    EXPECT_NE(draws(3).find('1'), std::string::npos);
    EXPECT_NE(draws(3).find('0'), std::string::npos);
}

// The host is destroyed before the 0.2 second latency has passed, while the ad object itself is
// still alive on the stack. So it is the life of the registered host, and not that of the ad, that
// decides whether the callback runs.
TEST(AdSandbox, ACallbackAfterItsOwnerIsDestroyedChangesNothing) {
    Sandbox s("defaults: {fill: 1, latency: 0.2}");
    GameObject* host = s.rt.make("Host");
    AudienceNetwork::RewardedVideoAd video("v");
    video.registerForAdInteraction(*host);
    bool loaded = false;
    video.rewardedVideoAdDidLoad = [&] { loaded = true; };
    video.loadAd();
    Object::destroy(host);
    s.rt.stepSeconds(0.5);
    EXPECT_FALSE(loaded);
}

// The single answer is "fail", the second entry of the list. The replaced load had therefore
// already used up "ok" when it was called, although nobody was told of it.
TEST(AdSandbox, ALoadThatALaterLoadReplacesIsNotAnswered) {
    Sandbox s("defaults: {latency: 0.2}\nnetworks: {admob: {interstitial: {fill: [ok, fail]}}}");
    GameObject* host = s.rt.make("Host");
    AdMob::InterstitialAd ad(*host, "u");
    std::string answers;
    ad.onAdLoaded = [&] { answers += "ok "; };
    ad.onAdFailedToLoad = [&](const std::string&) { answers += "fail "; };
    ad.loadAd();
    ad.loadAd();
    s.rt.stepSeconds(0.5);
    EXPECT_EQ(answers, "fail ");
}

// The states change at different times: show() spends the loaded ad at once, the opening callback
// waits for the next frame, and the reward comes when the two seconds of show time are over.
// Stepping 2.05 seconds leaves a little room past that end.
TEST(AdSandbox, AShownAdOpensOnTheNextFrameAndClosesAfterItsShowTime) {
    Sandbox s("defaults: {fill: 1, latency: 0, show: 2, result: finished}");
    GameObject* host = s.rt.make("Host");
    AdMob::RewardBasedVideoAd& video = AdMob::RewardBasedVideoAd::instance();
    video.bindTo(*host);
    std::string events;
    video.onAdOpening = [&] { events += "open "; };
    video.onAdRewarded = [&] { events += "reward "; };
    video.loadAd("vid");
    s.rt.stepFrames(1);
    ASSERT_TRUE(video.isLoaded());
    video.show();
    EXPECT_FALSE(video.isLoaded());
    EXPECT_EQ(events, "");
    s.rt.stepFrames(1);
    EXPECT_EQ(events, "open ");
    EXPECT_EQ(s.sandbox->showing().size(), 1u);
    s.rt.stepSeconds(2.05);
    EXPECT_EQ(events, "open reward ");
    EXPECT_TRUE(s.sandbox->showing().empty());
}

// The close callback comes for all three results, but the complete callback only for "finished",
// and then before the close. The step of 1.1 seconds outlasts the show time of one second.
TEST(AdSandbox, TheResultDecidesWhetherAVideoRewards) {
    for (const char* result : {"finished", "skipped", "failed"}) {
        Sandbox s(std::string("defaults: {fill: 1, latency: 0, show: 1, result: ") + result + "}");
        GameObject* host = s.rt.make("Host");
        AudienceNetwork::RewardedVideoAd video("v");
        video.registerForAdInteraction(*host);
        std::string events;
        video.rewardedVideoAdComplete = [&] { events += "complete "; };
        video.rewardedVideoAdDidClose = [&] { events += "close "; };
        video.loadAd();
        s.rt.stepFrames(1);
        EXPECT_TRUE(video.show());
        s.rt.stepSeconds(1.1);
        EXPECT_EQ(events, std::string(result) == "finished" ? "complete close " : "close ") << result;
    }
}

// Only two frames pass of a five second show, so the ad is still up when it is closed by hand. The
// hidden callback has run by the time closeTopmost() returns, as no frame is stepped before the
// check, and the completed callback has not run.
TEST(AdSandbox, APlayerWhoClosesAVideoEarlySkipsIt) {
    Sandbox s("defaults: {fill: 1, latency: 0, show: 5}");
    GameObject* host = s.rt.make("Host");
    StartApp::Ad ad(*host);
    std::string events;
    ad.setVideoListener({[&] { events += "completed "; }});
    ad.loadAd(StartApp::AdMode::RewardedVideo, {[&] { events += "received "; }, nullptr});
    s.rt.stepFrames(1);
    ad.showAd({[&] { events += "hidden "; }, nullptr, nullptr});
    s.rt.stepFrames(2);
    EXPECT_TRUE(s.sandbox->closeTopmost());
    EXPECT_EQ(events, "received hidden ");
}

// The profile fills nothing, so each answer comes from a forced change: setLoaded with true
// reports "ok" without any load, setLoaded with false reports the expiry text, and after setFill a
// normal load is answered "ok" again.
TEST(AdSandbox, LoadedAndFillCanBeForcedAtRunTime) {
    Sandbox s("defaults: {fill: 0, latency: 0}");
    GameObject* host = s.rt.make("Host");
    AdMob::InterstitialAd ad(*host, "u");
    std::string answers;
    ad.onAdLoaded = [&] { answers += "ok "; };
    ad.onAdFailedToLoad = [&](const std::string& e) { answers += e + " "; };
    s.sandbox->setLoaded(AdNetwork::AdMob, AdFormat::Interstitial, true);
    s.rt.stepFrames(1);
    s.sandbox->setLoaded(AdNetwork::AdMob, AdFormat::Interstitial, false);
    s.rt.stepFrames(1);
    s.sandbox->setFill(AdNetwork::AdMob, AdFormat::Interstitial, 1.0);
    ad.loadAd();
    s.rt.stepFrames(1);
    EXPECT_EQ(answers, "ok The ad has expired ok ");
}

// The AdMob banner is hidden before the Facebook one is shown, which is why the count is 1 and not
// 2. Hiding and disposing take effect at once, without a frame in between.
TEST(AdSandbox, BannersShowWhereTheyAreAskedAndHideOnRequest) {
    Sandbox s;
    GameObject* host = s.rt.make("Host");
    AdMob::BannerView admob(*host, "b", AdMob::AdSize::Banner, AdMob::AdPosition::Bottom);
    admob.loadAd();
    s.rt.stepFrames(1);
    EXPECT_TRUE(admob.bannerVisible()) << "an AdMob banner shows once loaded";
    admob.hide();
    EXPECT_FALSE(admob.bannerVisible());
    AudienceNetwork::AdView fb("f", AudienceNetwork::AdSize::BannerHeight50);
    fb.registerForAdInteraction(*host);
    fb.loadAd();
    s.rt.stepFrames(1);
    EXPECT_FALSE(fb.bannerVisible()) << "a Facebook banner waits for its show";
    EXPECT_TRUE(fb.show(0, 0));
    EXPECT_EQ(s.sandbox->visibleBanners(), 1);
    fb.dispose();
    EXPECT_EQ(s.sandbox->visibleBanners(), 0);
}

// The same three requests are made before and after the networks are started. The early ones are
// not kept for later, so they must be repeated, but they are still recorded, which makes the
// counts 2.
TEST(AdSandbox, PolledNetworksAnswerOnlyOnceStarted) {
    Sandbox s;
    Chartboost::cacheInterstitial(Chartboost::defaultLocation);
    IronSource::loadInterstitial();
    AppLovin::preloadInterstitial();
    s.rt.stepFrames(2);
    EXPECT_FALSE(Chartboost::hasInterstitial(Chartboost::defaultLocation));
    EXPECT_FALSE(IronSource::isInterstitialReady());
    EXPECT_FALSE(AppLovin::hasPreloadedInterstitial());
    Chartboost::createWithAppId("app", "sig");
    IronSource::init("iron");
    AppLovin::setSdkKey("key");
    AppLovin::initializeSdk();
    Chartboost::cacheInterstitial(Chartboost::defaultLocation);
    IronSource::loadInterstitial();
    AppLovin::preloadInterstitial();
    s.rt.stepFrames(2);
    EXPECT_TRUE(Chartboost::hasInterstitial(Chartboost::defaultLocation));
    EXPECT_TRUE(IronSource::isInterstitialReady());
    EXPECT_TRUE(IronSource::isRewardedVideoAvailable()) << "IronSource keeps its video loaded";
    EXPECT_TRUE(AppLovin::hasPreloadedInterstitial());
    const AdCallRecorder& r = s.sandbox->recorder();
    EXPECT_EQ(r.count(AdNetwork::Chartboost, AdFormat::Interstitial, AdCallKind::Cache), 2);
    EXPECT_EQ(r.count(AdNetwork::AppLovin, AdFormat::Interstitial, AdCallKind::Preload), 2);
}

// The show spends the cached video at once. After it ends at one second, auto-caching asks for
// another, and the extra frame gives that request time to be answered without a second call to
// cacheRewardedVideo.
TEST(AdSandbox, ChartboostTellsOfACompletedVideoAndRecachesWithAutoCache) {
    Sandbox s;
    Chartboost::createWithAppId("app", "sig");
    Chartboost::setAutoCacheAds(true);
    int completed = 0;
    int token = 0;
    Chartboost::didCompleteRewardedVideo().subscribe(&token, [&](const std::string&, int) { ++completed; });
    Chartboost::cacheRewardedVideo(Chartboost::defaultLocation);
    s.rt.stepFrames(1);
    Chartboost::showRewardedVideo(Chartboost::defaultLocation);
    EXPECT_FALSE(Chartboost::hasRewardedVideo(Chartboost::defaultLocation));
    s.rt.stepSeconds(1.1);
    EXPECT_EQ(completed, 1);
    s.rt.stepFrames(1);
    EXPECT_TRUE(Chartboost::hasRewardedVideo(Chartboost::defaultLocation));
}

// The inner block ends the first runtime before the desktop one is built. Both profiles fill every
// load, so on the desktop it is the platform that keeps the placements from becoming ready, not
// the fill.
TEST(AdSandbox, UnityAdsLoadsItsPlacementsByItselfOnAndroidOnly) {
    {
        Sandbox s;
        UnityAds::initialize("game", false);
        s.rt.stepFrames(1);
        ASSERT_TRUE(UnityAds::isReady("video"));
        EXPECT_TRUE(UnityAds::isReady("rewardedVideo"));
        EXPECT_FALSE(UnityAds::isReady("banner"));
        GameObject* host = s.rt.make("Host");
        std::vector<AdResult> results;
        UnityAds::getPlacementContent("video").show(*host, [&](AdResult r) { results.push_back(r); });
        s.rt.stepSeconds(1.1);
        EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
        s.rt.stepFrames(1);
        EXPECT_TRUE(UnityAds::isReady("video")) << "reloaded after the show";
    }
    TestRuntime::Options desktop;
    desktop.platform = RuntimePlatform::Desktop;
    Sandbox s("defaults: {fill: 1, latency: 0}", desktop);
    UnityAds::initialize("game", false);
    s.rt.stepFrames(1);
    EXPECT_FALSE(UnityAds::isSupported());
    EXPECT_FALSE(UnityAds::isReady("video"));
}

// showAd() is called with no load before it; one frame is enough for the banner to load and
// appear, and hideAd() removes it at once.
TEST(AdSandbox, TheAppLovinBannerShowsOnceItHasLoaded) {
    Sandbox s;
    AppLovin::setSdkKey("key");
    AppLovin::initializeSdk();
    AppLovin::showAd(AppLovin::AdPosition::Center, AppLovin::AdPosition::Bottom);
    s.rt.stepFrames(1);
    EXPECT_EQ(s.sandbox->visibleBanners(), 1);
    AppLovin::hideAd();
    EXPECT_EQ(s.sandbox->visibleBanners(), 0);
}

// The splash is on screen right after the call, with no frame stepped. The 1.1 seconds let it
// close, so the empty list after the second call shows that "fail" put nothing up, though that
// call is recorded as well.
TEST(AdSandbox, TheStartAppSplashShowsWhenItsFillSaysSo) {
    Sandbox s("defaults: {fill: 1, latency: 0, show: 1}\nnetworks: {startapp: {splash: {fill: [ok, fail]}}}");
    StartApp::showSplash();
    EXPECT_EQ(s.sandbox->showing().size(), 1u);
    s.rt.stepSeconds(1.1);
    StartApp::showSplash();
    EXPECT_TRUE(s.sandbox->showing().empty());
    EXPECT_EQ(s.sandbox->recorder().count(AdNetwork::StartApp, AdFormat::Splash, AdCallKind::Show), 2);
}

// The Sandbox helper takes the address of the runtime's sandbox, so this test builds a plain
// runtime with the sandbox switched off.
TEST(AdSandbox, WithNoSandboxInstalledACallLogsAnErrorAndDoesNothing) {
    TestRuntime::Options none;
    none.adsSandbox = false;
    TestRuntime rt(none);
    GameObject* host = rt.make("Host");
    AdMob::InterstitialAd ad(*host, "u");
    ad.loadAd();
    rt.stepFrames(2);
    EXPECT_TRUE(rt.log().contains("No ad sandbox is installed"));
}
