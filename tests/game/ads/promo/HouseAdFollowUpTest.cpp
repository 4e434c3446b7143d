// What follows a full-screen house ad the player leaves, on the live start-up controller and mediator.
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;

namespace {

// The fixture holds just the runtime and the mediation rig. Each test adds its own start-up
// controller, if it needs one, before it leaves an ad.
class HouseAdFollowUpTest : public ::testing::Test {
protected:
    // One frame is stepped before the controller is returned, so a test presses its buttons only
    // after it has lived through a frame.
    FullInster_ImageController* picture() {
        GameObject* shown = rt.make("Picture");
        shown->addComponent<Image>()->setEnabled(false);
        auto* controller = shown->addComponent<FullInster_ImageController>();
        rt.stepFrames(1);
        return controller;
    }

    // Every call builds a fresh picture and controller, so anything remembered between two leaves
    // sits in static flags or in the start-up object.
    void leave(bool close) {
        auto* shown = picture();
        close ? shown->on_CloseButton() : shown->on_ClickAdButton();
    }

    // Must stay above `ads`: members are built in declaration order, and the rig takes a reference
    // to this runtime.
    TestRuntime rt{MediationRig::options("defaults: {fill: 1, latency: 0.1}")};
    MediationRig ads{rt};
};

TEST_F(HouseAdFollowUpTest, LeavingTheSplashHomeAdStartsTheSplashInterstitialOnceThenTheNativeAdOnce) {
    auto* startup = rt.make("Main Camera")->addComponent<Corvaniclocal>();
    startup->fbnativemedium = rt.make("FBNativeMedium");
    // Hidden first, so that finding it active later can only come from the follow-up.
    startup->fbnativemedium->setActive(false);
    rt.stepFrames(1);
    rt.log().clear();

    leave(true);
    EXPECT_TRUE(Corvaniclocal::StartAppCalled);
    EXPECT_TRUE(startup->isInvoking("ShowStartApp"));
    // The call is still pending right after the close; 1.6 s of frames lets it run and write its
    // log line.
    rt.stepSeconds(1.6);
    EXPECT_TRUE(rt.log().contains("ShowStartApp FuctionCalled*****************"));

    // The interstitial was asked for already: now the splash native ad, and only once.
    Corvaniclocal::fbNativeCalled = false;
    rt.log().clear();
    leave(false);
    EXPECT_TRUE(Corvaniclocal::fbNativeCalled);
    EXPECT_TRUE(startup->fbnativemedium->activeSelf());
    // Hidden again by hand, because `fbNativeCalled` stays true from the last leave and a second
    // showing would otherwise go unnoticed.
    startup->fbnativemedium->setActive(false);
    leave(true);
    EXPECT_FALSE(startup->fbnativemedium->activeSelf());
    EXPECT_FALSE(startup->isInvoking("ShowStartApp"));
}

TEST_F(HouseAdFollowUpTest, WithStartAppOffLeavingGoesStraightToTheNativeAd) {
    // Set before the start-up controller exists, so its first frame already runs with the flag on.
    CorvaneAds::AD_DisableStartApp = true;
    auto* startup = rt.make("Main Camera")->addComponent<Corvaniclocal>();
    rt.stepFrames(1);
    leave(false);
    EXPECT_FALSE(Corvaniclocal::StartAppCalled);
    EXPECT_TRUE(Corvaniclocal::fbNativeCalled);
    EXPECT_FALSE(startup->isInvoking("ShowStartApp"));
}

// Close and click alike bring the big banner back only when it was up on an open dialog panel.
TEST_F(HouseAdFollowUpTest, TheBigBannerOfAnOpenPanelComesBackAfterTheHouseAd) {
    ads.admob->request_Big_banner("big");
    ads.settle();
    // Without a loaded banner the two zero cases below would pass for the wrong reason.
    ASSERT_TRUE(ads.admob->checkbigbanner);
    struct Case {
        bool bannerUp, panelOpen, close;
        int shown;
    };
    for (const Case c : {Case{true, true, true, 1}, Case{true, true, false, 1}, Case{false, true, true, 0},
                         Case{true, false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bannerUp << c.panelOpen << c.close);
        AdsManagerMainMenu::IsBigBannerShowing = c.bannerUp;
        AdCallingHelper::PanelActivate = c.panelOpen;
        // Drops the calls recorded so far; otherwise the second case would also count the Show of
        // the first.
        ads.forget();
        leave(c.close);
        EXPECT_EQ(ads.calls(AdNetwork::AdMob, AdFormat::Banner, AdCallKind::Show), c.shown);
    }
}

}  // namespace
