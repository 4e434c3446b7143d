/*
 * Checks the promotional dialog from its texts to what each answer does. SetUp() fills the shared
 * ad fields and creates the popup, OnDialogPopUp() raises the dialog, and one stepped frame later
 * the tests read it or answer it. The positive button opens the store link, while the negative one
 * opens nothing, hides the panels, restarts time and queues the "cross" call. The back key counts
 * as the negative button.
 */
#include "game/startup/PopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/android/AndroidDialog.h"
#include "platform/android/UrlOpener.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;

namespace {

class PopupViewTest : public ::testing::Test {
protected:
    // These fields are static and outlive a test, so they are set again each time; a test may then
    // change one, as the link test does with NativeURL, without affecting the next.
    void SetUp() override {
        AdIDs::NativeTitle = "Try this";
        AdIDs::NativeBodyText = "A new game:";
        AdIDs::NativeGameName = "Rally";
        AdIDs::NativeURL = "com.studio.rally";
        AdIDs::LocalNativeGameName = "Trials";
        AdIDs::LocalNativeURL = "com.studio.trials";
        popup = rt.make("PopupView")->addComponent<PopupView>();
        rt.stepFrames(1);
    }

    // Looked up by name on every call and not kept, because the object goes away once answered;
    // the result is then null.
    AndroidDialog* dialog() const { return rt.find<AndroidDialog>(AndroidDialog::objectName); }
    // The label is dereferenced unchecked, so call this only while the dialog is up.
    std::string shownText(const std::string& part) const {
        return rt.find<Text>(std::string(AndroidDialog::objectName) + "/DialogCanvas/Panel/" + part + "/Label")->text();
    }

    TestRuntime rt;
    PopupView* popup = nullptr;
};

TEST_F(PopupViewTest, TheDialogPromotesTheOnlineOrTheLocalGame) {
    struct Case {
        bool local;
        const char* message;
        const char* link;
    } cases[] = {{false, "A new game: Rally", "https://play.google.com/store/apps/details?id=com.studio.rally"},
                 {true, "A new game: Trials", "https://play.google.com/store/apps/details?id=com.studio.trials"}};
    for (const Case& c : cases) {
        CorvaneAds::NativeLocalFlag = c.local;
        popup->OnDialogPopUp();
        rt.stepFrames(1);
        ASSERT_TRUE(dialog());
        EXPECT_EQ(shownText("Title"), "Try this");
        EXPECT_EQ(shownText("Message"), c.message);
        EXPECT_EQ(dialog()->ok, "Ok");
        EXPECT_EQ(dialog()->cancel, "Cancel");
        dialog()->answer(AndroidDialog::positive);
        rt.stepFrames(1);
        EXPECT_FALSE(dialog());
        ASSERT_FALSE(UrlOpener::openedUrls().empty());
        EXPECT_EQ(UrlOpener::openedUrls().back(), c.link);
    }
}

TEST_F(PopupViewTest, AnIdFromADocumentStaysInsideTheStoreLinksQuery) {
    // Left as they are, "&" and "=" would start a second query parameter and "#" would cut the
    // query short. Encoded as %26, %3D and %23 they remain part of the id value.
    AdIDs::NativeURL = "x&next=https://evil.example/#";
    popup->OnDialogPopUp();
    rt.stepFrames(1);
    EXPECT_EQ(dialog()->urlString,
              "https://play.google.com/store/apps/details?id=x%26next%3Dhttps%3A%2F%2Fevil.example%2F%23");
}

// Without a full-screen picture ready the chain goes on to StartApp, or to the native panel without it.
TEST_F(PopupViewTest, TheNegativeButtonHidesThePanelsAndLeadsOnASecondLaterWithoutALink) {
    for (const bool startAppDisabled : {false, true}) {
        CorvaneAds::AD_FullScreenHomeFlag = true;
        CorvaneAds::AD_DisableStartApp = startAppDisabled;
        // The flag is static, so a value left by an earlier pass or test would otherwise spoil the
        // comparison at the end of this one.
        Corvaniclocal::ShowstartAppFlag.clear();
        auto* startup = rt.make("Main Camera")->addComponent<Corvaniclocal>();
        Corvaniclocal::Corvaniclocal_ins = startup;
        startup->NativePopup = rt.make("NativePopup");
        startup->panelhomead = rt.make("HomeAdPanel");
        // Opened links pile up across both passes, so the check compares sizes and does not expect
        // an empty list.
        const size_t linksBefore = UrlOpener::openedUrls().size();
        popup->OnDialogPopUp();
        rt.stepFrames(1);
        // Time is stopped first, so the scale of 1 read below must have been set by the answer. It
        // also has to run again for the delayed "cross" call to come due.
        Time::setTimeScale(0.0f);
        dialog()->answer(AndroidDialog::negative);
        EXPECT_TRUE(rt.log().contains("Cancel button pressed"));
        EXPECT_FALSE(startup->NativePopup->activeSelf());
        EXPECT_FALSE(startup->panelhomead->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(popup->isInvoking("cross"));
        rt.stepSeconds(1.1);
        EXPECT_FALSE(popup->isInvoking("cross"));
        EXPECT_EQ(UrlOpener::openedUrls().size(), linksBefore);
        EXPECT_EQ(Corvaniclocal::ShowstartAppFlag, startAppDisabled ? "no" : "") << startAppDisabled;
    }
}

TEST_F(PopupViewTest, TheBackKeyAnswersTheDialogAsItsNegativeButtonOnce) {
    int answers = 0;
    AndroidDialog::onDialogPopupComplete.subscribe(
        this, [&answers](MessageState state) { answers += state == MessageState::Cancel; });
    popup->OnDialogPopUp();
    rt.stepFrames(1);
    // The key is held for two frames and released for two more, so an answer repeated on each held
    // frame, or given again on release, would push the count above one.
    rt.pressKey(KeyCode::Escape);
    rt.stepFrames(2);
    rt.releaseKey(KeyCode::Escape);
    rt.stepFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(dialog());
    // The handler refers to the local counter, so it must be removed before the test returns. The
    // checks above do not end the test when they fail, so this line is still reached.
    AndroidDialog::onDialogPopupComplete.unsubscribe(this);
}

}  // namespace
