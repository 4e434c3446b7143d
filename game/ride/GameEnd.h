#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

#include <string>

class Text;

// The score card on the level-complete menu: scores the finished ride, keeps the level's best score,
// reveals time, respawns, score and currency one step per frame, then pays the currency and offers the
// buttons.
class GameEnd : public Kiv {
public:
    enum class scorecardstates {
        show_LevelTime = 0,
        show_RetryCount = 1,
        show_buttons = 2,
        show_currency = 3,
        show_Score = 4,
        None = 5
    };

    Ref<Text> finalScore;
    Ref<Text> bestScore;
    Ref<Text> ErnedCurrencyText;
    Ref<Text> LevelTime;
    Ref<Text> Retrytext;
    Ref<GameObject> buttonGroup;
    Ref<GameObject> newSticker;

    scorecardstates presentstate = scorecardstates::None;
    float ScoreMultiplier = 1000.0f;
    float RaceScore = 0.0f;
    int EarnedCurrency = 0;
    int highScore = 0;
    bool isAchivedNewBest = false;

    static void reflect(Reflect<GameEnd>& r);

    // The race time as the card prints it: up to seven significant digits.
    static std::string decimalText(float value);

    // Stars for a finished ride: three for a clean one, fewer the more respawns it took.
    static int starsFor(int respawns);
    // Each level scene sets its own multiplier from its par time, so a ride at par pays alike on every level.
    void SetScoreMultiplier(float multiplier) { ScoreMultiplier = multiplier; }

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;

protected:
    void Start() override;
    void Update() override;

private:
    void score();
    void keepBestScore();
    void recordProgress();
    void revealStep();
    void payAndOfferButtons();
};

template <>
struct EnumNames<GameEnd::scorecardstates> {
    static std::vector<std::pair<std::string_view, GameEnd::scorecardstates>> all();
};
