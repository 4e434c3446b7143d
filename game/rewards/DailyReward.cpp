/*
 * Runs the daily reward from claim to next claim, with the state kept in the stored timer text:
 * empty before a first claim, "Standby" just after a claim, then the server time at which the wait
 * began. CheckTime asks TimeManager for the time, updateTime picks the case from the timer and the
 * stored date, and _configTimerSettings measures the wait. Update only animates the fill between
 * checks; when it runs out, the server is asked again before the button opens.
 */
#include "game/rewards/DailyReward.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/TimeManager.h"

#include <initializer_list>

namespace {

const auto& timerKey = PlayerProgress::_timer;
// Holds the place of the start time between a claim and the server's answer; updateTime then
// replaces it.
constexpr const char* standby = "Standby";

// Takes pointers so that the Refs are not copied into the list; unassigned ones are skipped.
void setShown(std::initializer_list<const Ref<GameObject>*> objects, bool shown) {
    for (const auto* object : objects)
        if (*object) (*object)->setActive(shown);
}

}  // namespace

void DailyReward::reflect(Reflect<DailyReward>& r) {
    r.field("hours", &DailyReward::hours)
        .field("minutes", &DailyReward::minutes)
        .field("seconds", &DailyReward::seconds)
        .field("RewardToEarn", &DailyReward::RewardToEarn)
        .field("_value", &DailyReward::_value)
        .field("timeLabel", &DailyReward::timeLabel)
        .field("timerButton", &DailyReward::timerButton)
        .field("_progress", &DailyReward::_progress)
        .field("claimButton", &DailyReward::claimButton)
        .field("okButton", &DailyReward::okButton)
        .field("animatedCam", &DailyReward::animatedCam)
        .field("MainCam", &DailyReward::MainCam)
        .field("animatedWooden", &DailyReward::animatedWooden)
        .field("simpleWooden", &DailyReward::simpleWooden)
        .field("claimImage", &DailyReward::claimImage)
        .field("MainMenuImage", &DailyReward::MainMenuImage)
        .field("bikeselectionImage", &DailyReward::bikeselectionImage)
        .field("ModePanal", &DailyReward::ModePanal)
        .field("levelpanal", &DailyReward::levelpanal)
        .field("levelpanal1", &DailyReward::levelpanal1)
        .field("storeImage", &DailyReward::storeImage)
        .field("riderpanal", &DailyReward::riderpanal)
        .field("exitpanal", &DailyReward::exitpanal)
        .method("enableButton", &DailyReward::enableButton)
        .method("disableButton", &DailyReward::disableButton)
        .method("rewardClicked", &DailyReward::rewardClicked)
        .method("validateTime", &DailyReward::validateTime);
}

void DailyReward::Start() {
    // With nothing stored there is no wait to measure, so the reward opens without asking for the
    // time. Otherwise the button stays locked until the check has decided.
    if (timerKey.get().empty()) {
        Debug::log("==> Enableing button");
        enableButton();
        return;
    }
    disableButton();
    startCoroutine(CheckTime());
}

void DailyReward::Update() {
    if (!_timerIsReady || _timerComplete || timerKey.get().empty()) return;
    const double wait = _endTime.totalSeconds();
    // _value is the share of the wait still left, so each frame takes off its own share: 0.5
    // seconds of a 50 second wait lowers it by 0.01. A wait of zero empties the fill at once
    // instead of dividing by zero.
    _value -= wait > 0.0 ? static_cast<float>(Time::deltaTime() / wait) : 1.0f;
    showFill();
    if (_value <= 0.0f) {
        validateTime();
        // Stops the countdown, so the check is not started again on every frame;
        // _configTimerSettings clears the flag if time is still left.
        _timerComplete = true;
    }
}

void DailyReward::enableButton() {
    if (timerButton) timerButton->setInteractable(true);
    if (timeLabel) timeLabel->setText("Daily Reward is Ready");
    setShown({&claimButton, &animatedCam, &animatedWooden, &claimImage}, true);
    setShown({&okButton, &MainCam, &simpleWooden, &MainMenuImage, &bikeselectionImage, &ModePanal, &levelpanal,
              &levelpanal1, &storeImage, &riderpanal, &exitpanal},
             false);
}

void DailyReward::disableButton() {
    if (timerButton) timerButton->setInteractable(false);
    if (timeLabel) timeLabel->setText("NOT READY");
    // claimImage and the menu panels that enableButton hides are left as they are.
    setShown({&claimButton, &animatedCam, &animatedWooden}, false);
    setShown({&okButton, &MainCam, &simpleWooden}, true);
}

void DailyReward::rewardClicked() {
    Debug::log("==> Claim Button Clicked");
    Debug::log("YOU EARN " + std::to_string(RewardToEarn) + " REWARDS");
    // Stored at once, so if the game closes before the server answers, the next Start finds a
    // non-empty timer and asks again instead of opening the reward.
    timerKey.set(standby);
    PlayerProgress::TotalCoins.add(rewardCoins);
    if (PlayerProgress::claimImage.get() != 1) PlayerProgress::claimImage.set(1);
    startCoroutine(CheckTime());
}

void DailyReward::validateTime() {
    Debug::log("==> Validating time to make sure no speed hack!");
    startCoroutine(CheckTime());
}

Routine DailyReward::CheckTime() {
    disableButton();
    if (timeLabel) timeLabel->setText("Checking the time");
    Debug::log("==> Checking for new time");
    Ref<TimeManager> manager = TimeManager::sharedInstance;
    if (!manager) {
        Debug::logError("DailyReward: no TimeManager in the game; the reward waits for one");
        co_return;
    }
    // The ticket ties the wait to this ask. The wait also ends if the manager goes away, and
    // updateTime therefore looks the manager up afresh.
    const int ticket = manager->startAsk();
    // A named wait: GCC 12 destroys a braced temporary of a co_await expression twice.
    WaitUntil answered{[manager, ticket] { return !manager || manager->askEnded(ticket); }};
    co_await std::move(answered);
    updateTime();
    Debug::log("==> Time check complete!");
}

// With no server time in this process nothing is stored and "Checking the time" stays.
void DailyReward::updateTime() {
    const TimeManager* manager = TimeManager::sharedInstance.get();
    const auto today = manager ? manager->getCurrentDateNow() : std::nullopt;
    if (!manager || !manager->hasServerTime() || !today) return;
    const std::string timer = timerKey.get();
    if (timer == standby) {
        // The wait starts at the server's time when the answer is handled, not at the click. Time
        // and date are stored together because later checks need both.
        timerKey.set(manager->getCurrentTimeNow());
        PlayerProgress::_date.set(*today);
        Debug::log("Day had passed - configuring now");
        _configTimerSettings();
    } else if (!timer.empty()) {
        const int started = PlayerProgress::_date.get();
        // An earlier stored date opens the reward by itself, without measuring hours. Only a claim
        // from the same date goes on to be measured.
        if (started < *today) {
            Debug::log("Day has passed");
            enableButton();
        } else if (started > *today) {
            // Nothing is unlocked here: the button stays disabled, as CheckTime left it.
            Debug::log("error with date");
        } else {
            Debug::log("Same Day - configuring now");
            _configTimerSettings();
        }
    } else {
        Debug::log("Day had passed - configuring now");
        _configTimerSettings();
    }
}

void DailyReward::_configTimerSettings() {
    const auto start = TimeSpan::parse(timerKey.get());
    const auto end =
        TimeSpan::parse(std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds));
    // Uses sharedInstance without a test, so call this only after updateTime has found a manager.
    const auto now = TimeSpan::parse(TimeManager::sharedInstance->getCurrentTimeNow());
    if (!start || !end || !now) {
        // A stored start that is no time of day (never claimed, or damaged) cannot hold the reward back.
        Debug::logWarning("DailyReward: the wait cannot be measured from \"" + timerKey.get() + "\"; it is over");
        _timerComplete = true;
        enableButton();
        return;
    }
    _startTime = *start;
    _endTime = *end;
    // With a start of 10:00:00, a wait of 8 hours and a present time of 12:00:00, elapsed is 2
    // hours, 6 hours remain and _value is 0.75. The date plays no part in this subtraction.
    const TimeSpan elapsed = *now - *start;
    _remainingTime = *end - elapsed;
    _value = end->totalSeconds() > 0.0 ? static_cast<float>(_remainingTime.totalSeconds() / end->totalSeconds()) : 0.0f;
    showFill();
    if (elapsed >= *end) {
        _timerComplete = true;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        // Lets Update begin the countdown, now that _endTime and _value hold measured values.
        _timerIsReady = true;
    }
}

void DailyReward::showFill() {
    if (_progress) _progress->setFillAmount(_value);
}

STUNTLINE_COMPONENT(DailyReward);
