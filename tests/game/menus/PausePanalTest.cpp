/*
 * Checks what the pause panel does when shown, hidden and asked to rate. Showing it writes the
 * level number, hides the controls, decides on the rating prompt from "rateusDone" and later
 * requests an ad; hiding it brings the controls back. Each test sets its stored or static values
 * before activating the panel, because they are read on showing.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/PausePanal.h"
#include "game/progress/GameMenuManager.h"
#include "platform/android/UrlOpener.h"
#include "tests/game/menus/AdStandIns.h"

#include <gtest/gtest.h>

namespace {

class Pause : public ::testing::Test {
protected:
    Pause() : ads(rt) {
        GameObject* object = rt.make("PausePanel");
        object->setActive(false);
        panel = object->addComponent<PausePanal>();
        panel->levelnum = rt.make("Level")->addComponent<Text>();
        panel->rateuspanal = rt.make("RateUs");
        panel->controls = rt.make("Controls");
        rt.stepFrames(1);
    }

    // Must stay declared before ads, whose constructor receives it: members are built in the order
    // of declaration.
    TestRuntime rt;
    AdStandIns ads;
    PausePanal* panel = nullptr;
};

}  // namespace

TEST_F(Pause, ShowsTheLevelHidesTheControlsAndAsksForTheSelectionAd) {
    GameMenuManager::levelNum = 7;
    panel->gameObject().setActive(true);
    EXPECT_EQ(panel->levelnum->text(), "7");
    EXPECT_FALSE(panel->controls->activeSelf());
    EXPECT_TRUE(panel->rateuspanal->activeSelf()) << "not rated yet";
    // Game time stands still here, so the ad request has to come from a wait that does not follow
    // the time scale.
    Time::setTimeScale(0.0f);
    rt.stepSeconds(1.1);
    EXPECT_EQ(ads.requests("Load_Instertitial_Selection_Ad"), 1);
    panel->gameObject().setActive(false);
    EXPECT_TRUE(panel->controls->activeSelf());
}

TEST_F(Pause, ARatedGameHidesThePromptAndRatingRemembersIt) {
    PlayerPrefs::setInt("rateusDone", 1);
    panel->gameObject().setActive(true);
    EXPECT_FALSE(panel->rateuspanal->activeSelf());

    // The unrated state is put back and the prompt shown again, so both changes checked below must
    // come from rate().
    PlayerPrefs::setInt("rateusDone", 0);
    panel->rateuspanal->setActive(true);
    panel->rate();
    EXPECT_EQ(PlayerPrefs::getInt("rateusDone"), 1);
    EXPECT_FALSE(panel->rateuspanal->activeSelf());
    ASSERT_EQ(UrlOpener::openedUrls().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the rest of the address open.
    EXPECT_EQ(UrlOpener::openedUrls()[0].rfind("market://details?id=", 0), 0u);
}
