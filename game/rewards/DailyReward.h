#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/rewards/TimeSpan.h"

class Button;
class Image;
class Text;

// The main menu's daily reward panel: 500 coins once per wait, the wait measured on the time service's clock.
class DailyReward : public MonoBehaviour {
public:
    static constexpr int rewardCoins = 500;

    int hours = 24;
    int minutes = 0;
    int seconds = 0;
    int RewardToEarn = 500;  // only logged: a claim always pays rewardCoins

    TimeSpan _startTime;
    TimeSpan _endTime;
    TimeSpan _remainingTime;
    float _value = 1.0f;
    bool _timerComplete = false;
    bool _timerIsReady = false;

    Ref<Text> timeLabel;
    Ref<Button> timerButton;
    Ref<Image> _progress;
    Ref<GameObject> claimButton, okButton;
    Ref<GameObject> animatedCam, MainCam, animatedWooden, simpleWooden, claimImage, MainMenuImage, bikeselectionImage,
        ModePanal, levelpanal, levelpanal1, storeImage, riderpanal, exitpanal;

    static void reflect(Reflect<DailyReward>& r);

    void enableButton();
    void disableButton();
    void rewardClicked();
    void validateTime();
    void updateTime();

protected:
    void Start() override;
    void Update() override;

private:
    Routine CheckTime();
    void _configTimerSettings();
    void showFill();
};
