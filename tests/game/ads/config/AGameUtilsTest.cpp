/*
 * Checks that the store links carry the package and studio names and that analytics starts with
 * the configured key, reading the opened addresses back from the platform layer in the order the
 * links were called.
 */
#include "game/ads/config/AGameUtils.h"

#include "platform/analytics/FlurryAnalytics.h"
#include "platform/android/UrlOpener.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(AGameUtils, StoreLinksAndAnalyticsUseTheAppIdentity) {
    TestRuntime rt;
    EXPECT_EQ(AGameUtils::PACKAGE_NAME, "com.stuntline.game");
    AGameUtils::MORE_APPS_DN = "Stuntline Studio";
    AGameUtils::FLURRY_ID = "flurry-key";
    AGameUtils::rateUsLink();
    AGameUtils::moreAppsLink();
    AGameUtils::initAnalytics();
    EXPECT_EQ(UrlOpener::openedUrls(), (std::vector<std::string>{"market://details?id=com.stuntline.game",
                                                                 "market://search?q=pub:Stuntline Studio"}));
    EXPECT_EQ(FlurryAnalytics::sessionKey(), "flurry-key");
}
