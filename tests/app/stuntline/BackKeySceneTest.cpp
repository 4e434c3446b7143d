#include "app/stuntline/BackKey.h"
#include "engine/core/GameObject.h"
#include "platform/ads/AdMob.h"
#include "platform/ads/AdSandbox.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TestRuntime::Options withLongAds() {
    TestRuntime::Options options;
    options.adsProfile = "defaults: {fill: 1, latency: 0, show: 30}";
    return options;
}

void back(TestRuntime& rt) {
    rt.pressKey(KeyCode::Escape);
    rt.stepFrames(2);
    rt.releaseKey(KeyCode::Escape);
    rt.stepFrames(1);
}

}  // namespace

// The back key closes a full-screen ad as its close button does, as a phone's back key does.
TEST(BackKeyOverAnAd, ClosesTheAdFirstAndOnlyTheAd) {
    TestRuntime rt(withLongAds());
    rt.runtime().addModule(std::make_unique<BackKey>());
    GameObject* host = rt.make("Host");
    AdMob::InterstitialAd ad(*host, "u");
    std::string events;
    ad.onAdClosed = [&] { events += "closed "; };
    ad.loadAd();
    rt.stepFrames(1);
    ad.show();
    rt.stepFrames(2);
    ASSERT_EQ(rt.ads().showing().size(), 1u);
    back(rt);
    EXPECT_TRUE(rt.ads().showing().empty());
    EXPECT_EQ(events, "closed ");
    back(rt);
    EXPECT_EQ(events, "closed ") << "a second press finds no ad";
}
