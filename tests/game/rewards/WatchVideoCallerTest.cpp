/*
 * Plays two simulated videos through the caller and checks that each adds 100 to the earnings
 * total, while a listener subscribed earlier to the same static event hears nothing.
 */
#include "game/rewards/WatchVideoCaller.h"

#include "game/ads/config/CorvaneAds.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/ads/mediation/MediationRig.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;

TEST(WatchVideoCaller, EachCompletedVideoCountsAHundredForThisButtonAlone) {
    TestRuntime rt{MediationRig::options("defaults: {fill: 0, latency: 0.1, show: 2}")};
    MediationRig ads{rt};
    CorvaneAds::setdata_orderstring(4, "fb");
    int otherListener = 0;
    AdsMainManagerController::videocomplete.subscribe(
        &otherListener, [&otherListener](const Sender&, const EventArgs&) { ++otherListener; });
    auto* caller = rt.make("WatchVideo")->addComponent<WatchVideoCaller>();
    for (const int expected : {100, 200}) {
        ads.ready(AdNetwork::Facebook, AdFormat::Rewarded);
        caller->showvideo();
        // A 2 second video has ended after 2.5 seconds; the total carries over, so the second pass
        // expects 200.
        rt.stepSeconds(2.5);
        EXPECT_EQ(PlayerProgress::TotalEarning.get(), expected);
    }
    EXPECT_EQ(otherListener, 0);
}
