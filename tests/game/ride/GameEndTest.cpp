/*
 * Follows the score card shown after a ride: it works out a score and a currency reward from the
 * race time, reveals them one step per frame, then stores the results and offers the buttons. Card
 * builds the menu around a given race time, and show() starts the sequence by activating it.
 * Results land in PlayerPrefs and in the static retry count, so tests set any earlier values
 * before show() and step six frames where they need the finished card.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/base/Kiv.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/ride/GameEnd.h"
#include "game/ride/INGameUI.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// A score card with its texts, sticker and buttons, shown after a ride of `raceSeconds`.
struct Card {
    // The race time is static and the menu stays inactive while its texts and objects are filled
    // in, so nothing on the card runs before show().
    Card(TestRuntime& rt, float raceSeconds) {
        INGameUI::currentRaceTime = raceSeconds;
        GameObject* menu = rt.make("LevelCompleteMenu");
        menu->setActive(false);
        card = menu->addComponent<GameEnd>();
        for (auto [field, name] : {std::pair{&card->LevelTime, "LevelTime"},
                                   {&card->Retrytext, "Retrytext"},
                                   {&card->finalScore, "finalScore"},
                                   {&card->bestScore, "bestScore"},
                                   {&card->ErnedCurrencyText, "ErnedCurrencyText"}})
            *field = rt.make(name)->addComponent<Text>();
        card->buttonGroup = rt.make("buttonGroup");
        card->newSticker = rt.make("newSticker");
    }
    void show() { card->gameObject().setActive(true); }

    // The texts in reveal order; "" for one not revealed yet.
    std::vector<std::string> texts() const {
        return {card->LevelTime->text(), card->Retrytext->text(), card->finalScore->text(), card->bestScore->text(),
                card->ErnedCurrencyText->text()};
    }

    GameEnd* card;
};

// The key follows the active scene's name, so it has to be asked for while the wanted runtime and
// scene are up.
std::string bestKey() { return SceneManager::getActiveScene().name() + "BestScore"; }

}  // namespace

// The score is 1000 divided by the seconds, rounded, and the currency is that rounded score
// divided by the seconds again. So 20 seconds give 50 and then 2.5, which rounds to the even 2.
// Times of zero or less give 0 for both.
TEST(GameEnd, RaceScoreAndCurrencyRoundHalvesToEven) {
    struct Case {
        float seconds;
        int score, currency;
    } cases[] = {
        {20.0f, 50, 2},   // 50 / 20 = 2.5 goes down to 2
        {12.5f, 80, 6},   // 6.4
        {7.0f, 143, 20},  // 142.86, then 143 / 7 = 20.43
        {80.0f, 12, 0},   // 12.5 goes down to 12, then 0.15
        {0.0f, 0, 0},     // completed in the frame it started: no infinite score
        {-1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        Card card(rt, c.seconds);
        card.show();
        // Four frames reveal the texts and the fifth pays, so six leave one to spare.
        rt.stepFrames(6);
        EXPECT_FLOAT_EQ(card.card->RaceScore, float(c.score)) << c.seconds;
        EXPECT_EQ(card.card->EarnedCurrency, c.currency) << c.seconds;
        EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), c.currency) << c.seconds;
    }
}

TEST(GameEnd, RevealsOneStepPerFrameThenPaysOnceAndOffersTheButtons) {
    TestRuntime rt;
    PlayerPrefs::setInt("TotalCurrency", 100);
    Kiv::RetryCountLeft = 3;
    std::vector<std::string> sounds, stopped, ads;
    // Its address identifies the subscriber for the three events below.
    int token = 0;
    KivEvents::PlaySingleShotSound.subscribe(&token,
                                             [&](const Sender& s, const EventArgs&) { sounds.push_back(s.text()); });
    KivEvents::StopLoopSound.subscribe(&token, [&](const Sender& s, const EventArgs&) { stopped.push_back(s.text()); });
    KivEvents::showAdd.subscribe(&token, [&](const Sender& s, const EventArgs&) { ads.push_back(s.text()); });
    Card card(rt, 20.0f);
    card.show();

    using V = std::vector<std::string>;
    // One row for each of the first four frames. The final and best scores appear together in the
    // third, and the best equals the final because no earlier best is stored.
    const V steps[] = {
        {"20", "", "", "", ""},
        {"20", "3", "", "", ""},
        {"20", "3", "50", "50", ""},
        {"20", "3", "50", "50", "2"},
    };
    for (const V& expected : steps) {
        rt.stepFrames(1);
        EXPECT_EQ(card.texts(), expected);
        EXPECT_FALSE(card.card->buttonGroup->activeSelf());
        // Nothing is paid while the card is still revealing; the 2 earned are added in the fifth
        // frame, making 102.
        EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), 100);
    }
    rt.stepFrames(1);
    EXPECT_TRUE(card.card->buttonGroup->activeSelf());
    EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), 102);
    EXPECT_EQ(ads, V{"LevelCompleteMenu"});
    // Five more frames must not pay again: the state has gone to None.
    rt.stepFrames(5);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), 102);
    EXPECT_EQ(card.card->presentstate, GameEnd::scorecardstates::None);
    EXPECT_EQ(sounds, V{"GameEnd"});
    EXPECT_EQ(stopped, V{"EngineSound"});
}

// A 20-second ride scores 50 against a stored 40, 50 or 60. A tie keeps the stored value and shows
// no sticker. The best text shows the kept value while the final text stays at this ride's 50.
TEST(GameEnd, TheBestScoreIsKeptAndOnlyABetterOneReplacesIt) {
    struct Case {
        int stored;
        int kept;
        bool sticker;
    } cases[] = {{40, 50, true}, {50, 50, false}, {60, 60, false}};
    for (const Case& c : cases) {
        TestRuntime rt;
        PlayerPrefs::setInt(bestKey(), c.stored);
        Card card(rt, 20.0f);
        card.show();
        rt.stepFrames(6);
        EXPECT_EQ(PlayerPrefs::getInt(bestKey()), c.kept) << c.stored;
        EXPECT_EQ(card.card->bestScore->text(), std::to_string(c.kept)) << c.stored;
        EXPECT_EQ(card.card->finalScore->text(), "50") << c.stored;
        EXPECT_EQ(card.card->newSticker->activeSelf(), c.sticker) << c.stored;
    }
}

// No respawn earns 3 stars, one or two earn 2, and three or more earn 1. The stored count never
// drops: 3 stars survive a ride with four respawns, while a stored 1 rises to 2 after one respawn.
// The same count is kept under the scene's name and under the plain level key.
TEST(GameEnd, AFinishedLevelOpensTheNextAndKeepsItsBestStars) {
    struct Case {
        int storedStars, respawns, keptStars;
    } cases[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 2}, {0, 3, 1}, {3, 4, 3}, {1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.respawns);
        TestRuntime rt;
        ASSERT_TRUE(rt.loadScene("tests/game/ride/fixtures/ForestLevel_4.yaml"));
        PlayerPrefs::setInt("ForestLevel_4", c.storedStars);
        PlayerPrefs::setInt("Level_4", c.storedStars);
        Kiv::RetryCountLeft = c.respawns;
        Card card(rt, 20.0f);
        card.show();
        rt.stepFrames(6);
        EXPECT_EQ(PlayerPrefs::getInt("ForestLevel_4"), c.keptStars);
        EXPECT_EQ(PlayerPrefs::getInt("Level_4"), c.keptStars) << "the key that opens level 5";
        EXPECT_EQ(PlayerPrefs::getInt("Level_3"), 0);
    }
}

TEST(GameEnd, TheRaceTimeReadsAsASingleAndRetriesAreHeldToTheTotal) {
    EXPECT_EQ(GameEnd::decimalText(12.5f), "12.5");
    EXPECT_EQ(GameEnd::decimalText(17.566668f), "17.56667");
    EXPECT_EQ(GameEnd::decimalText(80.0f), "80");
    TestRuntime rt;
    Kiv::RetryCountLeft = 9;
    Card card(rt, 20.0f);
    card.show();
    rt.stepFrames(2);
    EXPECT_EQ(card.card->Retrytext->text(), "5");
    EXPECT_EQ(Kiv::RetryCountLeft, 5);
}

TEST(GameEnd, PlayAgainHidesTheCardAndOtherNamesDoNothing) {
    TestRuntime rt;
    Card card(rt, 20.0f);
    card.show();
    rt.stepFrames(6);
    // "Play" and "PlayAgain2" sit on either side of the real name, so a match on part of it would
    // fail here.
    for (const char* name : {"FB", "Play", "PlayAgain2", "Mainmenu"}) {
        KivEvents::raise(KivButton::buttonUp, name);
        EXPECT_TRUE(card.card->gameObject().activeSelf()) << name;
    }
    KivEvents::raise(KivButton::buttonUp, "PlayAgain");
    EXPECT_FALSE(card.card->gameObject().activeSelf());
}
