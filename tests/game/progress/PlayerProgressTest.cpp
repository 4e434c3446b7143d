/*
 * Checks the rules for saved progress: what a key reads before anything is stored, the name it is
 * stored under, and how balances, mode progress and purchases change. Values go in through the
 * typed keys of PlayerProgress, and the naming test reads them back from PlayerPrefs by raw name,
 * so a renamed key fails here instead of orphaning a player's save. The last test covers the
 * static menu selection in GameMenuManager. A TestRuntime comes first in each test, because stored
 * values and statics are used under it.
 */
#include "engine/core/PlayerPrefs.h"
#include "game/progress/GameMenuManager.h"
#include "game/progress/PlayerProgress.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using P = PlayerProgress;

TEST(PlayerProgress, AFreshInstallReadsEveryKeysAbsentValue) {
    TestRuntime rt;
    for (const P::IntKey& key :
         {P::TotalCoins, P::TotalCurrency, P::TotalEarning, P::unlockstatus, P::unlockstatus1, P::rateusDone,
          P::GameOpen, P::claimImage, P::Area, P::PlayerIndex, P::AlreadyShownCount, P::number, P::Controller,
          P::unlockBikesPanal, P::_date, P::WellcomeReward, P::RatePanal, P::ConsentAd})
        EXPECT_EQ(key.get(), 0) << key.name;
    for (const P::StringKey& key : {P::LevelName, P::_timer, P::GameId, P::getUniqueIDs, P::StartAppID})
        EXPECT_EQ(key.get(), "") << key.name;
    // Unlike the keys above, this one has a non-empty default, so a first read already names a
    // level.
    EXPECT_EQ(P::nextLevel.get(), "Level_2");
    EXPECT_EQ(P::modeProgress(1).get() + P::modeProgress(2).get(), 0) << "one open level per mode";
}

TEST(PlayerProgress, KeysAreStoredUnderTheirExactNamesAndTypes) {
    TestRuntime rt;
    // The numbering differs by key: bikeOwned counts from zero but stores from one, so index 1
    // becomes "bike2", while the outfit keys keep the number they are given.
    const std::pair<P::IntKey, const char*> ints[] = {
        {P::maleOutfitOwned(2), "Malebiker2"},
        {P::femaleOutfitOwned(3), "FeMalebiker3"},
        {P::bikeOwned(1), "bike2"},
        {P::bikeOwned(5), "bike6"},
        {P::frameworkLevel(12), "Level_12"},
        {P::levelButtonStars("Airport_3"), "Airport_3"},
        {P::bestScore("AirportLevel_1"), "AirportLevel_1BestScore"},
        {P::characterOwned(0), "Player_Pucharse_status_of_0"},
        {P::WellcomeReward, "WellcomeReward"},
        {P::RatePanal, "RatePanal"},
        {P::unlockBikesPanal, "unlockBikesPanal"},
        {P::_date, "_date"},
    };
    // The value rises with each row, so a key stored under a wrong name can't pass by finding the
    // number an earlier row wrote.
    int value = 1;
    for (const auto& [key, name] : ints) {
        key.set(value);
        EXPECT_EQ(PlayerPrefs::getInt(name), value++) << name;
    }
    P::nextLevel.set("Level_5");
    P::_timer.set("Standby");
    EXPECT_EQ(PlayerPrefs::getString("nextLevel"), "Level_5");
    EXPECT_EQ(PlayerPrefs::getString("_timer"), "Standby");
}

TEST(PlayerProgress, ModeProgressRisesToTheCompletedLevelUpToTheNinth) {
    TestRuntime rt;
    // Progress moves only when the level is above the stored one and no higher than 9: from 8,
    // level 9 raises it to 9, but from 4, level 10 leaves it at 4.
    struct Case {
        int mode, stored, level;
        bool raised;
        int after;
    } cases[] = {{1, 0, 1, true, 1},   {1, 3, 2, false, 3}, {1, 3, 3, false, 3}, {2, 8, 9, true, 9},
                 {2, 4, 10, false, 4}, {0, 0, 4, true, 4},  {-3, 0, 2, true, 2}};
    for (const Case& c : cases) {
        const P::IntKey& key = P::modeProgress(c.mode);
        // Modes 0 and -3 share the key of mode 2; only mode 1 has its own.
        EXPECT_EQ(key.name, c.mode == 1 ? "unlockstatus" : "unlockstatus1") << c.mode;
        key.set(c.stored);
        EXPECT_EQ(P::raiseModeProgress(c.mode, c.level), c.raised) << c.mode << "/" << c.level;
        EXPECT_EQ(key.get(), c.after) << c.mode << "/" << c.level;
    }
}

TEST(PlayerProgress, AddingHoldsAtTheIntegerLimitsInsteadOfWrapping) {
    TestRuntime rt;
    // 2147483600 plus 100 would pass the largest int by 53, so the sum has to stop at 2147483647.
    P::TotalCoins.set(2147483600);
    P::TotalCoins.add(100);
    EXPECT_EQ(P::TotalCoins.get(), 2147483647);
    P::TotalCoins.set(-2147483600);
    P::TotalCoins.add(-100);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value can't
    // be a plain negated int literal.
    EXPECT_EQ(P::TotalCoins.get(), -2147483647 - 1);
    EXPECT_EQ(P::TotalCurrency.get(), 0) << "the two balances are independent";
}

TEST(PlayerProgress, APurchaseNeedsTheWholePriceAndNeverLeavesTheBalanceNegative) {
    TestRuntime rt;
    struct Case {
        int balance, price;
        bool bought;
        int after;
    } cases[] = {{500, 500, true, 0}, {1200, 500, true, 700}, {499, 500, false, 499}, {0, 1, false, 0}};
    for (const Case& c : cases) {
        const P::IntKey bike = P::bikeOwned(3);
        // The rows share one bike, so ownership left by a successful purchase must be cleared
        // before a refusal can be checked.
        bike.set(0);
        P::TotalCoins.set(c.balance);
        EXPECT_EQ(P::purchase(bike, c.price), c.bought) << c.balance << " for " << c.price;
        EXPECT_EQ(bike.get(), c.bought ? 1 : 0) << c.balance << " for " << c.price;
        EXPECT_EQ(P::TotalCoins.get(), c.after) << c.balance << " for " << c.price;
    }
}

TEST(GameMenuManager, TheSelectionStartsClearedInEveryRuntime) {
    {
        // This runtime ends with the inner block, leaving the statics dirty for the next one to
        // clear.
        TestRuntime rt;
        GameMenuManager::levelNum = 4;
        GameMenuManager::bikenum = 2;
        GameMenuManager::modeNum = 2;
        GameMenuManager::player = 2;
        GameMenuManager::maleriders = 3;
        GameMenuManager::femaleriders = 2;
        GameMenuManager::next = true;
    }
    TestRuntime rt;
    EXPECT_EQ(GameMenuManager::levelNum + GameMenuManager::bikenum + GameMenuManager::modeNum +
                  GameMenuManager::player + GameMenuManager::maleriders + GameMenuManager::femaleriders,
              0);
    EXPECT_FALSE(GameMenuManager::next);
}
