// The menu ride's panels reach the sandbox networks through the ad managers the start-up leaves behind:
// the level-complete panel shows an interstitial, and the revive offer plays a rewarded video.
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GamePlayManager.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

namespace {

// A ride of level 1 in "scene1", with the ad managers alive from before it.
struct AdsRide {
    explicit AdsRide(const std::string& profile) : ads(rt, profile) {
        EXPECT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
        Screen::setResolution(1280, 720, true);
        GameMenuManager::modeNum = 1;
        GameMenuManager::levelNum = 1;
        GameMenuManager::player = 1;
        SceneManager::loadScene("scene1");
        for (int frame = 0; frame < 600 && !GameObject::find("controls"); ++frame) rt.stepFrames(1);
        manager = Object::findObjectOfType<GamePlayManager>();
        EXPECT_NE(manager, nullptr);
        ads.forget();
    }
    bool failPanelOpen() const {
        GameObject* panel = rt.object("RideCanvas/FailPanal");
        return panel && panel->activeSelf();
    }

    TestRuntime rt;
    MediationRig ads;
    GamePlayManager* manager = nullptr;
};

}  // namespace

TEST(RideAds, TheLevelCompletePanelShowsASandboxInterstitialAndReportsItsShow) {
    AdsRide ride("defaults: {fill: 1, latency: 0.1, show: 3}");
    ZemAdSdk::CorvaneAds::setdata_orderstring(1, "fb,admob");
    ride.manager->levelCompleted();
    ride.rt.stepSeconds(2.5);
    ASSERT_TRUE(ride.rt.object("RideCanvas/CompletePanal")->activeSelf());
    EXPECT_TRUE(ride.ads.sandbox->showing().empty()) << "the request waits its delay";
    ride.rt.stepSeconds(1.0);
    ASSERT_EQ(ride.ads.sandbox->showing().size(), 1u);
    EXPECT_EQ(ride.ads.sandbox->showing()[0]->network, AdNetwork::Facebook);
    EXPECT_EQ(ride.ads.eventCount("ADShow Facebook"), 1);
}

TEST(RideAds, TheReviveOfferPlaysARewardedVideoAndRevivesOnlyWhenItFinishes) {
    for (const std::string result : {"finished", "skipped"}) {
        AdsRide ride("defaults: {fill: 1, latency: 0.1, show: 2, result: " + result + "}");
        ZemAdSdk::CorvaneAds::setdata_orderstring(4, "fb");
        ride.manager->levelFailed();
        ride.rt.stepFrames(2);
        ASSERT_TRUE(ride.failPanelOpen()) << result;
        ride.rt.find<Button>("RideCanvas/FailPanal/WatchVideo/Revive")->onClick.invoke();
        EXPECT_EQ(ride.ads.calls(AdNetwork::Facebook, AdFormat::Rewarded, AdCallKind::Show), 1) << result;
        ride.rt.stepSeconds(1.0);
        EXPECT_TRUE(ride.failPanelOpen()) << result << ": no revive while the video plays";
        ride.rt.stepSeconds(2.0);
        EXPECT_EQ(ride.failPanelOpen(), result != "finished") << result;
        EXPECT_EQ(ride.ads.eventCount("Video Reward"), result == "finished" ? 1 : 0) << result;
    }
}
