/*
 * Covers the consent screen from first display to the move to the next scene, on both Android and
 * Desktop settings. The scene tests load "Consent" from a fixture profile and act either through
 * the controller's button methods or by tapping screen points, then check which panel is visible
 * and which scene is active. Two further tests build single components without the scene: the main
 * menu's consent controls and the loader of the privacy text. Stored consent and asset paths must
 * be set before the scene opens, since it acts on them within its first frames.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/AdsConsentFirstController.h"
#include "game/rewards/PrivacyTextGetter.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ConsentSceneTest : public ::testing::TestWithParam<RuntimePlatform> {
protected:
    ConsentSceneTest() : rt(TestRuntime::Options{.platform = GetParam()}) {}

    void openConsent() {
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(rt.useProfile("tests/game/rewards/fixtures/consent_profile.yaml"));
        SceneManager::loadScene("Consent");
        rt.stepFrames(3);
    }
    std::string scene() const { return SceneManager::getActiveScene().name(); }
    // Uses the state in the hierarchy, so a panel under an inactive parent counts as hidden, and a
    // missing object gives false instead of a crash.
    bool shown(const std::string& path) const { return rt.object(path) && rt.object(path)->activeInHierarchy(); }
    // A panel can be visible yet have no picture, so this asks separately for an enabled image
    // that holds a sprite.
    bool pictured(const std::string& path) const {
        const Image* image = rt.find<Image>(path);
        return image && image->enabled() && image->sprite();
    }

    TestRuntime rt;
};

INSTANTIATE_TEST_SUITE_P(Platforms, ConsentSceneTest,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::Desktop));

// Dereferences the lookup directly, so call it only while the Consent scene is loaded. Tests look
// the controller up anew for each call instead of keeping a reference across a scene change.
AdsConsentFirstController& controller(const TestRuntime& rt) { return *rt.find<AdsConsentFirstController>("Consent"); }

TEST_P(ConsentSceneTest, AFreshInstallShowsTheUntickedPictureAndAcceptingMovesToTheSplash) {
    openConsent();
    EXPECT_EQ(scene(), "Consent");
    EXPECT_TRUE(shown("Canvas/UntickPanel"));
    EXPECT_TRUE(pictured("Canvas/UntickPanel"));
    EXPECT_FALSE(shown("Canvas/TickPanel"));

    controller(rt).On_tickbutton();
    EXPECT_TRUE(shown("Canvas/TickPanel"));
    EXPECT_TRUE(pictured("Canvas/TickPanel"));
    EXPECT_FALSE(shown("Canvas/UntickPanel"));
    controller(rt).On_Untickbutton();
    EXPECT_TRUE(shown("Canvas/UntickPanel"));
    controller(rt).On_tickbutton();

    controller(rt).On_consentokbutton();
    rt.stepFrames(2);
    EXPECT_EQ(PlayerProgress::ConsentAd.get(), 1);
    EXPECT_EQ(scene(), "AfterConsent");
}

// A check box answers a click on its words as on the box itself; the rest of the text takes no click.
TEST_P(ConsentSceneTest, ClickingTheBoxOrItsLabelTicksAndUnticksIt) {
    // The points below are pixels of a 1280 by 720 screen, so the size is fixed before the scene
    // is laid out.
    Screen::setResolution(1280, 720, false);
    openConsent();
    // Where the picture draws the box and the ends of "I agree to ads chosen for me", from the bottom left.
    const Vector2 box{482, 306}, labelStart{525, 306}, labelEnd{835, 306}, explanation{640, 450};
    rt.tapAt(explanation);
    rt.stepFrames(2);
    EXPECT_TRUE(shown("Canvas/UntickPanel"));
    // Two taps at each point bring the box back to unticked, so the next point starts from the
    // same state.
    for (const Vector2 at : {box, labelStart, labelEnd}) {
        rt.tapAt(at);
        rt.stepFrames(2);
        EXPECT_TRUE(shown("Canvas/TickPanel")) << at.x;
        rt.tapAt(at);
        rt.stepFrames(2);
        EXPECT_TRUE(shown("Canvas/UntickPanel")) << at.x;
    }
}

TEST_P(ConsentSceneTest, GivenConsentForwardsOncePerProcess) {
    PlayerProgress::ConsentAd.set(1);
    openConsent();
    EXPECT_EQ(scene(), "AfterConsent");

    // Consent is still stored as 1, yet the second load stays on the screen, because the forward
    // has already been used in this process.
    SceneManager::loadScene("Consent");
    rt.stepFrames(3);
    EXPECT_EQ(scene(), "Consent");
}

TEST_P(ConsentSceneTest, MissingPicturesLeaveThePanelsEmptyAndTheButtonsWorking) {
    // Sends picture loading to the test's data folder, where the lookups fail and log
    // "filenotfound"; the buttons must not depend on the pictures.
    Application::settings().streamingAssetsPath = rt.dataDir();
    openConsent();
    EXPECT_FALSE(pictured("Canvas/UntickPanel"));
    EXPECT_TRUE(rt.log().contains("filenotfound"));
    controller(rt).On_tickbutton();
    controller(rt).On_consentokbutton();
    rt.stepFrames(2);
    EXPECT_EQ(scene(), "AfterConsent");
}

TEST(ConsentControls, TheMainMenuCheckBoxGivesAndWithdrawsConsentWithItsEvents) {
    TestRuntime rt;
    auto* consent = rt.make("ConsentToggle")->addComponent<AdsConsentFirstController>();
    consent->On_consentokMainbutton();
    EXPECT_EQ(PlayerProgress::ConsentAd.get(), 1);
    consent->On_withdraw();
    EXPECT_EQ(PlayerProgress::ConsentAd.get(), 0);
    std::vector<std::string> names;
    for (const auto& event : AnalyticsRecorder::events()) names.push_back(event.name);
    // Compares the whole list, so an extra event or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(names, (std::vector<std::string>{"Main Menu Consent Check", "Main Menu Consent UnCheck"}));
}

TEST(PrivacyText, TheShippedTextDecryptsAndAMissingOneLeavesTheLast) {
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::Desktop}) {
        TestRuntime rt(TestRuntime::Options{.platform = platform});
        PlayerProgress::GameId.set("stuntline");
        auto* getter = rt.make("Privacy")->addComponent<PrivacyTextGetter>();
        getter->onloadprivacycontent();
        rt.stepFrames(3);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with check.
        EXPECT_EQ(PrivacyTextGetter::privacy_Content.rfind("STUNTLINE PRIVACY POLICY", 0), 0u);

        PlayerProgress::GameId.set("another");
        getter->onloadprivacycontent();
        rt.stepFrames(3);
        // No text exists for the new id, so the static content keeps what the previous load put
        // there.
        EXPECT_EQ(PrivacyTextGetter::privacy_Content.rfind("STUNTLINE PRIVACY POLICY", 0), 0u);
        EXPECT_TRUE(rt.log().contains("filenotfound"));
    }
}

}  // namespace
