#include "engine/render/Screenshot.h"
#include "platform/ads/AdMob.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSandbox.h"
#include "tests/engine/render/OffscreenFrame.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// STUNTLINE_AD_SHOTS=DIR keeps the pictures for the docs.
void keep(const Texture2D& frame, const std::string& name) {
    if (const char* dir = std::getenv("STUNTLINE_AD_SHOTS")) Screenshot::save(frame, std::string(dir) + "/" + name);
}

}  // namespace

TEST(AdOverlay, AnInterstitialCoversTheScreenUntilItsCloseButtonAndABannerSitsInItsStrip) {
    OffscreenFrame frame(640, 360);
    if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
    GameObject* host = frame.rt.make("Host");
    AdMob::InterstitialAd ad(*host, "ca-app-sandbox/interstitial");
    ad.loadAd();
    frame.rt.stepSeconds(2.1);
    ad.show();
    auto shown = frame.draw();
    ASSERT_EQ(frame.rt.ads().showing().size(), 1u);
    EXPECT_NE(GameObject::find("SandboxAd admob interstitial"), nullptr);
    const Color panel = shown->getPixel(20, 180);
    EXPECT_TRUE(pixelNear(*shown, 600, 180, panel)) << "the whole screen is the ad";
    keep(*shown, "sandbox-interstitial.png");
    // The close button stands at the top right, inside the screen.
    frame.rt.tapAt({600, 330});
    frame.rt.stepFrames(3);
    EXPECT_TRUE(frame.rt.ads().showing().empty());

    AdMob::BannerView banner(*host, "ca-app-sandbox/banner", AdMob::AdSize::SmartBanner, AdMob::AdPosition::Bottom);
    banner.loadAd();
    frame.rt.stepSeconds(2.1);
    auto strip = frame.draw();
    EXPECT_EQ(frame.rt.ads().visibleBanners(), 1);
    // Rows count from the bottom: the strip is AdMob's blue along the bottom edge, the screen above is not.
    EXPECT_TRUE(pixelNear(*strip, 5, 5, panel));
    EXPECT_FALSE(pixelNear(*strip, 5, 180, panel));
    keep(*strip, "sandbox-banner.png");
}
