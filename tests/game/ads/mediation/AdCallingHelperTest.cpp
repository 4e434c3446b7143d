/*
 * Follows an interstitial request from the loading overlay or the helper, through a configurable
 * delay in real time, to the mediator. Each placement is given a different network, so the log
 * lines of that network show which entry was reached and how often. The tests step the runtime to
 * moments just before and after the delay is due, and also remove the helper, the mediator or the
 * overlay on the way. The delay parser is tested separately without a scene.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "tests/game/ads/mediation/MediationRig.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using AdType = AdsMainManagerController::AdType;

class AdRequest : public ::testing::Test {
protected:
    // Each placement's order names a network of its own, so its request shows as that network's three asks.
    AdRequest() {
        // Slot 0 serves SELECTION, slot 1 GP and slot 2 EXIT. If two slots shared a network,
        // requests() could not tell their placements apart.
        ZemAdSdk::CorvaneAds::setdata_orderstring(0, "fb");
        ZemAdSdk::CorvaneAds::setdata_orderstring(1, "admob");
        ZemAdSdk::CorvaneAds::setdata_orderstring(2, "unityad");
        ads.forget();
    }
    // The whole line must match, so a longer message that contains the text is not counted.
    int logged(const std::string& text) {
        const auto& lines = rt.log().lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }
    // One request writes its network's line three times, so six lines mean two requests and an
    // incomplete set of two rounds down to none. A name other than the two tested here is counted
    // as the EXIT entry.
    int requests(const std::string& entry) {
        const char* ask = entry == "Load_Instertitial_Selection_Ad" ? "facebook Func Called . . . . ."
                          : entry == "Load_Instertitial_GP_Ad"      ? "Admob Func Called . . . . ."
                                                                    : "unity Func Called . . . . .";
        return logged(ask) / 3;
    }
    static int directCallEvents() {
        const auto& events = AnalyticsRecorder::events();
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [](const auto& e) { return e.name == "Direct Ad Calling Without Mopub"; }));
    }

    // The order of these members matters: ads is built on rt, helper is read from ads, and the
    // constructor body runs after all three.
    TestRuntime rt{MediationRig::options()};
    MediationRig ads{rt};
    AdCallingHelper* helper = ads.helper;
};

}  // namespace

TEST_F(AdRequest, AFreshSceneMakesItsOverlayOnceAndTheRequestFollowsARealSecondLaterWhilePaused) {
    // A scale of 0 stops scaled time, so a delay counted in it would never end.
    Time::setTimeScale(0.0f);
    AdLoadWarning::Instance()->CallAdWarning(AdType::EXIT);
    // This second access finds the overlay made by the line above, which is why "Null" is expected
    // once and not twice.
    AdLoadWarning* overlay = AdLoadWarning::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(logged("Null"), 1);
    EXPECT_EQ(logged("Activing"), 1);
    EXPECT_EQ(overlay->gameObject().name(), "AdLoading(Clone)");
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->LoadType, AdType::EXIT);
    // One event belongs to the call itself; the second is expected when the delayed request is
    // made.
    EXPECT_EQ(directCallEvents(), 1);

    // The two steps look at 0.95 and 1.05 seconds, on either side of the one-second delay in force
    // when a test sets none.
    rt.stepSeconds(0.95);
    EXPECT_EQ(requests("Load_Instertitial"), 0);
    rt.stepSeconds(0.1);
    EXPECT_EQ(requests("Load_Instertitial"), 1) << "real time runs on under a time scale of 0";
    EXPECT_EQ(logged("*************Load_Instertitial from Helper  EXIT  **************"), 1);
    EXPECT_EQ(directCallEvents(), 2);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "the notice closes once the request is made";
}

TEST_F(AdRequest, EachPlacementReachesItsOwnMediatorEntry) {
    struct Case {
        AdType type;
        const char* entry;
    } cases[] = {{AdType::SELECTION, "Load_Instertitial_Selection_Ad"},
                 {AdType::GP, "Load_Instertitial_GP_Ad"},
                 {AdType::EXIT, "Load_Instertitial"}};
    for (const Case& c : cases) {
        // Clearing the log makes the counts below belong to this placement alone.
        rt.log().clear();
        AdLoadWarning::Instance()->CallAdWarning(c.type);
        rt.stepSeconds(1.1);
        EXPECT_EQ(requests(c.entry), 1) << c.entry;
        // A sum of 1 shows that neither of the other two entries was reached along with the right
        // one.
        EXPECT_EQ(requests("Load_Instertitial") + requests("Load_Instertitial_Selection_Ad") +
                      requests("Load_Instertitial_GP_Ad"),
                  1)
            << c.entry;
    }
}

TEST_F(AdRequest, TheDelayIsTheConfiguredNumberOfSeconds) {
    struct Case {
        const char* value;
        double notYet;  // 0: checked only after the next frame
        // The second row shows that a delay of 0 still waits for the next frame, and the third
        // that spaces around the number are accepted.
        double done;
    } cases[] = {{"2.5", 2.4, 2.6}, {"0", 0.0, 1.0 / 60}, {" 0.5 ", 0.45, 0.55}};
    for (const Case& c : cases) {
        ZemAdSdk::AdIDs::AdDelayValue = c.value;
        rt.log().clear();
        helper->ShowAd(AdType::GP);
        if (c.notYet > 0) {
            rt.stepSeconds(c.notYet);
            EXPECT_EQ(requests("Load_Instertitial_GP_Ad"), 0) << c.value;
        } else {
            EXPECT_EQ(requests("Load_Instertitial_GP_Ad"), 0) << c.value << ": not inside the call";
        }
        // Steps only the remainder, so the time since the call is c.done: for "2.5" that is 2.4 +
        // 0.2 = 2.6 seconds.
        rt.stepSeconds(c.done - c.notYet);
        EXPECT_EQ(requests("Load_Instertitial_GP_Ad"), 1) << c.value;
    }
}

TEST_F(AdRequest, ADelayThatIsNoNumberStopsBeforeAnyRequestAndLeavesTheOverlayUp) {
    // The C library's number parsing would take "0x10", "nan" and "inf", and would read "1s" as 1,
    // so these show that the delay is held to stricter rules.
    for (const char* value : {"abc", "", "1s", "0x10", "nan", "inf"}) {
        ZemAdSdk::AdIDs::AdDelayValue = value;
        rt.log().clear();
        AdLoadWarning::Instance()->CallAdWarning(AdType::GP);
        // Three seconds is well past the usual delay, so a request made with a fallback value
        // would show up here.
        rt.stepSeconds(3.0);
        EXPECT_EQ(requests("Load_Instertitial_GP_Ad"), 0) << value;
        EXPECT_EQ(rt.log().count(LogLevel::Error), 1) << value;
        // The overlay is normally closed after the request is made, a step this path does not
        // reach.
        EXPECT_TRUE(AdLoadWarning::Instance()->gameObject().activeSelf()) << value;
    }
}

TEST_F(AdRequest, TwoCallsWithinTheDelayMakeTwoRequests) {
    AdLoadWarning::Instance()->CallAdWarning(AdType::SELECTION);
    // The first request is due at 1.0 seconds and the second at 1.5. The test ends at 1.6, so a
    // second call that replaced or restarted the first wait would leave a count of 1.
    rt.stepSeconds(0.5);
    AdLoadWarning::Instance()->CallAdWarning(AdType::SELECTION);
    rt.stepSeconds(1.1);
    EXPECT_EQ(requests("Load_Instertitial_Selection_Ad"), 2);
}

TEST_F(AdRequest, AHelperDestroyedDuringTheWaitTakesItsRequestWithIt) {
    helper->ShowAd(AdType::GP);
    // The wait is already running at this point. It ends with its owner and without an error,
    // unlike a missing mediator in the next test.
    Object::destroy(&helper->gameObject());
    rt.stepSeconds(2.0);
    EXPECT_EQ(requests("Load_Instertitial_GP_Ad"), 0);
    EXPECT_EQ(rt.log().count(LogLevel::Error), 0);
}

TEST_F(AdRequest, WithoutAHelperOrAMediatorTheRequestIsDroppedWithAnError) {
    Object::destroy(&AdsMainManagerController::instance->gameObject());
    // The helper still accepts the call; the error is looked for after the delay has run out.
    helper->ShowAd(AdType::EXIT);
    rt.stepSeconds(1.1);
    EXPECT_EQ(rt.log().count(LogLevel::Error), 1);

    rt.log().clear();
    Object::destroy(&helper->gameObject());
    rt.stepFrames(1);
    AdLoadWarning::Instance()->CallAdWarning(AdType::EXIT);
    // No time is stepped after the call, so a missing helper is reported at once and not after the
    // delay.
    EXPECT_EQ(rt.log().count(LogLevel::Error), 1);
    EXPECT_TRUE(AdLoadWarning::Instance()->gameObject().activeSelf());
}

TEST_F(AdRequest, TheOverlaysCloseButtonHidesItAndANewSceneMakesANewOne) {
    AdLoadWarning* overlay = AdLoadWarning::Instance();
    overlay->CallAdWarning(AdType::GP);
    // find may return null, so the pointer is tested before use and the assertion below fails in
    // place of a crash.
    GameObject* close =
        overlay->transform().find("Close") ? &overlay->transform().find("Close")->gameObject() : nullptr;
    ASSERT_NE(close, nullptr);
    close->getComponent<Button>()->onClick.invoke();
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    // Destroying the object stands in for a scene change. The next Instance() has to log "Null"
    // again, which shows it made a new overlay and did not return the old one.
    Object::destroy(&overlay->gameObject());
    rt.stepFrames(1);
    rt.log().clear();
    EXPECT_NE(AdLoadWarning::Instance(), nullptr);
    EXPECT_EQ(logged("Null"), 1);
}

TEST_F(AdRequest, HidingTheBigBannerClearsThePanelFlagAndHidesOnlyABannerThatExists) {
    // The flag is static and the call lowers it, so it is raised again before the second half.
    AdCallingHelper::PanelActivate = true;
    AdCallingHelper::HideBigBanner();
    EXPECT_FALSE(AdCallingHelper::PanelActivate);
    EXPECT_FALSE(rt.log().contains("hide big banner"));

    // From here a banner exists, so the same call must now also reach the network as one Hide.
    AdsManagerMainMenu::instance->request_Big_banner("big");
    AdCallingHelper::PanelActivate = true;
    AdCallingHelper::HideBigBanner();
    EXPECT_FALSE(AdCallingHelper::PanelActivate);
    EXPECT_TRUE(rt.log().contains("hide big banner"));
    EXPECT_EQ(ads.calls(AdNetwork::AdMob, AdFormat::Banner, AdCallKind::Hide), 1);
}

TEST(AdDelay, ReadsDecimalSecondsOnly) {
    EXPECT_EQ(AdCallingHelper::parseDelay("1"), 1.0f);
    EXPECT_EQ(AdCallingHelper::parseDelay("2.5"), 2.5f);
    // An exponent counts as decimal notation: "1e1" is 1 * 10 = 10 seconds.
    EXPECT_EQ(AdCallingHelper::parseDelay("1e1"), 10.0f);
    // "2,5" and "1 2" begin with a valid number, so they check that the whole text has to be
    // consumed.
    for (const char* bad : {"", " ", "-", ".", "1.2.3", "2,5", "1 2"})
        EXPECT_FALSE(AdCallingHelper::parseDelay(bad)) << bad;
}
