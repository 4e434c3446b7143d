// The ad diagnostics panel: what it shows and which store pages it opens.
#include "game/startup/AdsStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "platform/android/UrlOpener.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using ZemAdSdk::CorvaneAds;

TEST(AdsStart, ShowsTheStoreAndOpensTheStorePagesOfWhatItShows) {
    struct Case {
        const char* address;
        const char* page;
    } cases[] = {
        {"https://promo.example/icons/com.promo.a.png", "https://play.google.com/store/apps/details?id=com.promo.a"},
        // Without "/" or "." the address is taken as the package itself.
        {"com_promo_b", "https://play.google.com/store/apps/details?id=com_promo_b"},
        {"https://promo.example/icons/odd name&x.png", "https://play.google.com/store/apps/details?id=odd%20name%26x"},
    };
    // Each case gets its own runtime. The package is what lies between the last "/" and the last
    // ".", so "com.promo.a.png" gives "com.promo.a" with its inner dots kept, and characters such
    // as a space or "&" are percent-encoded for the link.
    for (const Case& c : cases) {
        TestRuntime rt;
        GameObject* panel = rt.make("Panel");
        auto* text = panel->addComponent<Text>();
        auto* start = panel->addComponent<AdsStart>();
        start->maintext = text;
        AGameUtils::PRODUCT_NAME = "Stuntline";
        rt.stepFrames(1);
        EXPECT_EQ(text->text(), "Stuntline");

        // Every slot holds the same address, so the outcome does not depend on which slot
        // printpackages() reads.
        CorvaneAds::arrpackages.fill(c.address);
        start->printpackages();
        EXPECT_EQ(text->text(), c.address);
        // Calling back() on an empty list is undefined, so the test stops here if no page was
        // opened.
        ASSERT_FALSE(UrlOpener::openedUrls().empty());
        EXPECT_EQ(UrlOpener::openedUrls().back(), c.page);
    }

    // No Text is assigned to this component, so showpublisher() runs without one.
    TestRuntime rt;
    auto* start = rt.make("Panel")->addComponent<AdsStart>();
    AGameUtils::MORE_APPS_DN = "Stunt Studio";
    start->showpublisher();
    EXPECT_EQ(UrlOpener::openedUrls().back(), "https://play.google.com/store/apps/developer?id=Stunt%20Studio");
}
