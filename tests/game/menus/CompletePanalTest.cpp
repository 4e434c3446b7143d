/*
 * Exercises the level-complete panel, which does its work on being enabled: it pays the level,
 * records progress, pauses and silences the game and schedules an ad request. The fixture sets the
 * shared mode and level numbers and then activates the panel. Results are read from the labels,
 * the stored preferences, the clock and the log lines that AdStandIns counts. Tests that complete
 * several levels hide the panel in between, since activating an active object would not enable it
 * again.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/menus/CompletePanal.h"
#include "game/progress/GameMenuManager.h"
#include "platform/android/UrlOpener.h"
#include "tests/game/menus/AdStandIns.h"

#include <gtest/gtest.h>

namespace {

class LevelComplete : public ::testing::Test {
protected:
    LevelComplete() : ads(rt) {
        GameObject* object = rt.make("CompletePanel");
        // Kept inactive until the tables and labels are filled, so that nothing is paid during
        // set-up.
        object->setActive(false);
        panel = object->addComponent<CompletePanal>();
        // Entry 0 belongs to level 1. Level 3 gets a reward of 200 where the pattern would give
        // 30, so a mix-up of rows shows.
        for (int level = 1; level <= 10; ++level) {
            panel->levelScores.push_back(level * 100);
            panel->levelRewards.push_back(level == 3 ? 200 : level * 10);
        }
        panel->score = label("Score");
        panel->reward = label("Reward");
        panel->total = label("Total");
        panel->levelnum = label("Level");
        panel->rateuspanal = rt.make("RateUs");
        panel->controls = rt.make("Controls");
        rt.stepFrames(1);
        // Drops the set-up's log lines, because tests count errors and requests from here on.
        rt.log().clear();
    }
    Text* label(const std::string& name) { return rt.make(name)->addComponent<Text>(); }
    // The numbers must be set before the activation, which reads them. The panel has to be
    // inactive on entry.
    void complete(int mode, int level) {
        GameMenuManager::modeNum = mode;
        GameMenuManager::levelNum = level;
        panel->gameObject().setActive(true);
    }

    // Declared before ads, whose constructor makes its objects in this runtime; members are built
    // in declaration order.
    TestRuntime rt;
    AdStandIns ads;
    CompletePanal* panel = nullptr;
};

}  // namespace

TEST_F(LevelComplete, PaysTheLevelOpensTheNextPausesAndAsksForTheInPlayAd) {
    PlayerPrefs::setInt("TotalCoins", 40);
    PlayerPrefs::setInt("unlockstatus", 1);
    panel->rateuspanal->setActive(false);
    complete(1, 3);

    EXPECT_EQ(panel->score->text(), "300");
    EXPECT_EQ(panel->reward->text(), "200");
    EXPECT_EQ(panel->total->text(), "500");
    EXPECT_EQ(panel->levelnum->text(), "3");
    // 40 held before, plus a score of 300 and a reward of 200, makes 540.
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 540);
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus"), 3);
    EXPECT_FALSE(PlayerPrefs::hasKey("TotalCurrency")) << "the framework balance is another purse";
    EXPECT_TRUE(panel->rateuspanal->activeSelf()) << "level 3 asks for a rating";
    EXPECT_FALSE(panel->controls->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);

    // Time scale is zero here, so a delay in game time would not run out.
    rt.stepSeconds(1.1);
    EXPECT_EQ(ads.requests("Load_Instertitial_GP_Ad"), 1) << "the delay runs in real time";
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the panel leaves the game paused";
}

TEST_F(LevelComplete, ProgressRisesOnlyForTheFirstNineLevelsAndOnlyUpwards) {
    // Mode 1 records under one key and the other modes tried (0, 2 and 7) under the other. Level 2
    // against a stored 6 keeps 6, and level 10 leaves a stored 3 as it was.
    struct Case {
        int mode, level, before, after;
        const char* key;
        const char* otherKey;
    } cases[] = {
        {1, 1, 0, 1, "unlockstatus", "unlockstatus1"},  {2, 4, 2, 4, "unlockstatus1", "unlockstatus"},
        {0, 5, 0, 5, "unlockstatus1", "unlockstatus"},  {7, 2, 0, 2, "unlockstatus1", "unlockstatus"},
        {1, 2, 6, 6, "unlockstatus", "unlockstatus1"},  {1, 9, 8, 9, "unlockstatus", "unlockstatus1"},
        {2, 10, 3, 3, "unlockstatus1", "unlockstatus"}, {1, 6, 6, 6, "unlockstatus", "unlockstatus1"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::setInt(c.key, c.before);
        // Zeroed so that a write to the wrong mode's key is noticed.
        PlayerPrefs::setInt(c.otherKey, 0);
        PlayerPrefs::setInt("TotalCoins", 0);
        complete(c.mode, c.level);
        const std::string at = "mode " + std::to_string(c.mode) + ", level " + std::to_string(c.level);
        EXPECT_EQ(PlayerPrefs::getInt(c.key), c.after) << at;
        EXPECT_EQ(PlayerPrefs::getInt(c.otherKey), 0) << at;
        EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), c.level * 100 + (c.level == 3 ? 200 : c.level * 10))
            << at << ": a replay pays again";
        panel->gameObject().setActive(false);
    }
}

TEST_F(LevelComplete, TheRatePromptIsForLevelThreeOnlyAndTheTenthLevelLeavesItAlone) {
    // Level 3 turns the prompt on, levels 2 and 9 turn it off, and level 10 keeps whichever state
    // it finds.
    struct Case {
        int level;
        bool before, after;
    } cases[] = {{3, false, true}, {2, true, false}, {9, true, false}, {10, true, true}, {10, false, false}};
    PlayerPrefs::setInt("rateusDone", 1);  // the pause panel heeds it; this one does not
    for (const Case& c : cases) {
        panel->rateuspanal->setActive(c.before);
        complete(1, c.level);
        EXPECT_EQ(panel->rateuspanal->activeSelf(), c.after) << "level " << c.level;
        panel->gameObject().setActive(false);
    }
}

TEST_F(LevelComplete, EveryEnablingPaysAgainAndHidingTheControlsIsUndoneOnDisable) {
    complete(1, 4);
    EXPECT_FALSE(panel->controls->activeSelf());
    panel->gameObject().setActive(false);
    EXPECT_TRUE(panel->controls->activeSelf());
    panel->gameObject().setActive(true);
    // Level 4 pays 400 + 40 = 440, once for either enabling.
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 2 * 440);
    rt.stepSeconds(1.1);
    // Two requests, although the panel was hidden straight after the first enabling: hiding does
    // not cancel the pending one.
    EXPECT_EQ(ads.requests("Load_Instertitial_GP_Ad"), 2);
}

TEST_F(LevelComplete, ALevelBeyondTheTablesPaysNothingButStillPausesAndAsksForTheAd) {
    // The tables cover levels 1 to 10, so these are the nearest misses at both ends.
    for (const int level : {0, 11}) {
        PlayerPrefs::setInt("unlockstatus", 0);
        complete(1, level);
        EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 0) << level;
        EXPECT_EQ(PlayerPrefs::getInt("unlockstatus"), 0) << level;
        EXPECT_EQ(rt.log().count(LogLevel::Error), 1) << level;
        EXPECT_EQ(Time::timeScale(), 0.0f) << level;
        panel->gameObject().setActive(false);
        rt.log().clear();
    }
    rt.stepSeconds(1.1);
    EXPECT_EQ(ads.requests("Load_Instertitial_GP_Ad"), 2);
}

TEST_F(LevelComplete, AddingToAFullPurseHoldsAtTheLargestBalance) {
    // Leaves room for 647 more coins. Level 10 pays 1000 + 100, which would overflow a 32-bit
    // integer, so the balance stops at its maximum.
    PlayerPrefs::setInt("TotalCoins", 2147483000);
    complete(1, 10);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 2147483647);
}

TEST_F(LevelComplete, RatingRemembersItOpensTheStorePageAndHidesThePrompt) {
    AGameUtils::PACKAGE_NAME = "com.stuntline.game";
    panel->rate();
    EXPECT_EQ(PlayerPrefs::getInt("rateusDone"), 1);
    ASSERT_FALSE(UrlOpener::openedUrls().empty());
    EXPECT_EQ(UrlOpener::openedUrls().back(), "market://details?id=com.stuntline.game");
    EXPECT_FALSE(panel->rateuspanal->activeSelf());
}
