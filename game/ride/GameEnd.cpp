/*
 * Works out the result of a finished ride and reveals it piece by piece. Start computes the score
 * and currency from the race time, stores the best score, then records stars for the level menus.
 * Update then runs one revealStep per frame, with presentstate leading from time through retries,
 * score and currency to the buttons. The currency is paid in that last step, just before the
 * buttons appear, so a player cannot leave through them unpaid.
 */
#include "game/ride/GameEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/base/IntegerText.h"
#include "game/base/KivEvents.h"
#include "game/ride/INGameUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// Nearest integer with halves to the even neighbour, held to what an int can hold.
int roundHalfEven(double value) {
    // Infinity and NaN become 0 first, because clamp lets NaN through and converting it to int is
    // undefined. Among finite values, 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX)));
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

std::vector<std::pair<std::string_view, GameEnd::scorecardstates>> EnumNames<GameEnd::scorecardstates>::all() {
    using S = GameEnd::scorecardstates;
    return {{"show_LevelTime", S::show_LevelTime}, {"show_RetryCount", S::show_RetryCount},
            {"show_buttons", S::show_buttons},     {"show_currency", S::show_currency},
            {"show_Score", S::show_Score},         {"None", S::None}};
}

void GameEnd::reflect(Reflect<GameEnd>& r) {
    r.inherit<Kiv>()
        .field("finalScore", &GameEnd::finalScore)
        .field("bestScore", &GameEnd::bestScore)
        .field("ErnedCurrencyText", &GameEnd::ErnedCurrencyText)
        .field("LevelTime", &GameEnd::LevelTime)
        .field("Retrytext", &GameEnd::Retrytext)
        .field("buttonGroup", &GameEnd::buttonGroup)
        .field("newSticker", &GameEnd::newSticker)
        .field("presentstate", &GameEnd::presentstate)
        .field("ScoreMultiplier", &GameEnd::ScoreMultiplier)
        .field("RaceScore", &GameEnd::RaceScore)
        .field("EarnedCurrency", &GameEnd::EarnedCurrency)
        .field("highScore", &GameEnd::highScore)
        .field("isAchivedNewBest", &GameEnd::isAchivedNewBest)
        .method("SetScoreMultiplier", &GameEnd::SetScoreMultiplier);
}

std::string GameEnd::decimalText(float value) {
    char text[32];
    // Seven significant digits without trailing zeros: 42.50 is shown as 42.5. Very large or small
    // values switch to exponent form, which still fits the buffer.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void GameEnd::Start() {
    presentstate = scorecardstates::show_LevelTime;
    if (buttonGroup) buttonGroup->setActive(false);
    if (newSticker) newSticker->setActive(false);
    PlayerSingleShotSound("GameEnd");
    // The order matters: keepBestScore compares the RaceScore that score has just set.
    score();
    keepBestScore();
    recordProgress();
    StopLoopSpound("EngineSound");
}

void GameEnd::score() {
    const float raceTime = INGameUI::currentRaceTime;
    // A ride of no time (completed in the frame it started) scores nothing rather than infinitely much.
    if (raceTime <= 0.0f) {
        RaceScore = 0.0f;
        EarnedCurrency = 0;
        return;
    }
    // With a multiplier of 10000, a ride of 40 seconds scores 250 and earns 6.25, rounded to 6.
    // Time divides twice for the currency, so a ride twice as long scores half but earns only
    // about a quarter.
    RaceScore = static_cast<float>(roundHalfEven(double(ScoreMultiplier) / raceTime));
    EarnedCurrency = roundHalfEven(double(RaceScore) / raceTime);
}

void GameEnd::keepBestScore() {
    const std::string key = SceneManager::getActiveScene().name() + "BestScore";
    // Only a higher score counts as a new best; equalling the old one does not show the sticker.
    if (RaceScore > static_cast<float>(PlayerPrefs::getInt(key))) {
        PlayerPrefs::setInt(key, static_cast<int>(RaceScore));
        isAchivedNewBest = true;
    }
    // Reading the key back gives the new best or the standing one, whichever now applies.
    highScore = PlayerPrefs::getInt(key);
}

int GameEnd::starsFor(int respawns) {
    // No respawns give three stars, one or two give two, and three or more give one.
    if (respawns <= 0) return 3;
    return respawns <= 2 ? 2 : 1;
}

// What the level menus read: "Level_" + n opens level n + 1, and the level's own name holds its stars.
// Both keep their best, so a worse ride never locks or dims what an earlier one earned.
void GameEnd::recordProgress() {
    const std::string level = SceneManager::getActiveScene().name();
    // The number is whatever follows the last underscore, so Desert_Level_3 yields 3. A name
    // without an underscore or with no positive number there records nothing.
    const size_t cut = level.rfind('_');
    if (cut == std::string::npos) return;
    const auto number = IntegerText::parse(level.substr(cut + 1));
    if (!number || *number < 1) return;
    // The count is read here in Start, before revealStep caps it at TotalRetryCount, so the stars
    // depend on the uncapped value.
    const int stars = starsFor(Kiv::RetryCountLeft);
    // For a level named Level_3 both keys are the same, and the second pass finds nothing left to
    // raise.
    for (const std::string& key : {level, "Level_" + std::to_string(*number)})
        if (stars > PlayerPrefs::getInt(key)) PlayerPrefs::setInt(key, stars);
}

void GameEnd::Update() { revealStep(); }

void GameEnd::revealStep() {
    using S = scorecardstates;
    // Each case fills its texts and names the next state, so the buttons come on the fifth update
    // and None then ends the sequence.
    switch (presentstate) {
        case S::show_LevelTime:
            setText(LevelTime, decimalText(INGameUI::currentRaceTime));
            presentstate = S::show_RetryCount;
            break;
        case S::show_RetryCount:
            // This caps the shared counter itself, not just the number shown.
            Kiv::RetryCountLeft = std::min(Kiv::RetryCountLeft, Kiv::TotalRetryCount);
            setText(Retrytext, std::to_string(Kiv::RetryCountLeft));
            presentstate = S::show_Score;
            break;
        case S::show_Score:
            setText(finalScore, decimalText(RaceScore));
            setText(bestScore, std::to_string(highScore));
            presentstate = S::show_currency;
            break;
        case S::show_currency:
            setText(ErnedCurrencyText, std::to_string(EarnedCurrency));
            presentstate = S::show_buttons;
            break;
        case S::show_buttons:
            payAndOfferButtons();
            presentstate = S::None;
            break;
        case S::None: break;
    }
}

void GameEnd::payAndOfferButtons() {
    // The state moves to None straight after this call, which keeps the payment from being added
    // again on later updates.
    PlayerPrefs::setInt("TotalCurrency", PlayerPrefs::getInt("TotalCurrency") + EarnedCurrency);
    if (newSticker && isAchivedNewBest) newSticker->setActive(true);
    if (buttonGroup) buttonGroup->setActive(true);
    showADD();
}

void GameEnd::OnButtonClick(const Sender& sender, const EventArgs&) {
    // The sender's text carries the button's name; names other than these two are ignored.
    const std::string name = sender.text();
    if (name == "PlayAgain") {
        LoadScene(SceneManager::getActiveScene().name());
        gameObject().setActive(false);
    } else if (name == "MainMenu") {
        LoadScene("MainMenu");
    }
}

STUNTLINE_COMPONENT(GameEnd);
