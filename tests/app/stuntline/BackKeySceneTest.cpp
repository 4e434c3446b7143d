#include "app/stuntline/BackKey.h"
#include "engine/core/GameObject.h"
#include "game/base/KivEvents.h"
#include "game/menus/MenuBackButton.h"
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

// The back key closes a full-screen ad as its close button does, as a phone's back key does; the screen
// under the ad, which answers the key's release itself, hears nothing of that press.
TEST(BackKeyOverAnAd, ClosesTheAdFirstAndOnlyTheAd) {
    TestRuntime rt(withLongAds());
    rt.runtime().addModule(std::make_unique<BackKey>());
    GameObject* host = rt.make("Host");
    host->addComponent<MenuBackButton>();
    struct Listener {
        int presses = 0;
        void onBack(const Sender&, const EventArgs&) { ++presses; }
    } screen;
    KivEvents::OnBackButtonPress.subscribe(&screen, &Listener::onBack);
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
    EXPECT_EQ(screen.presses, 0) << "the press that closed the ad went back a screen too";
    back(rt);
    EXPECT_EQ(events, "closed ") << "a second press finds no ad";
    EXPECT_EQ(screen.presses, 1) << "the next press is the screen's";
    KivEvents::OnBackButtonPress.unsubscribe(&screen, &Listener::onBack);
}
