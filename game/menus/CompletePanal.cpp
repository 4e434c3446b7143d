/*
 * Enabling the panel runs the whole end of a level: it hides the controls, pays, mutes, stops time
 * and asks for an advert. The level and mode come from GameMenuManager's class-level fields, so
 * they must be set before the panel opens. payLevel fills the labels and adds the coins; disabling
 * gives back the controls but leaves volume and time scale as they are.
 */
#include "game/menus/CompletePanal.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/progress/GameMenuManager.h"
#include "game/progress/PlayerProgress.h"

namespace {

constexpr int rateLevel = 3;
constexpr int lastLevelThatOpensAnother = 9;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<Text>& label, long long value) {
    if (label) label->setText(std::to_string(value));
}

}  // namespace

void CompletePanal::reflect(Reflect<CompletePanal>& r) {
    r.field("levelScores", &CompletePanal::levelScores)
        .field("levelRewards", &CompletePanal::levelRewards)
        .field("score", &CompletePanal::score)
        .field("reward", &CompletePanal::reward)
        .field("total", &CompletePanal::total)
        .field("levelnum", &CompletePanal::levelnum)
        .field("rateuspanal", &CompletePanal::rateuspanal)
        .field("controls", &CompletePanal::controls)
        .method("rate", &CompletePanal::rate);
}

// Every enabling pays again: the panel is the ride's only till.
void CompletePanal::OnEnable() {
    setActive(controls, false);
    payLevel(GameMenuManager::levelNum);
    AudioListener::setVolume(0.0f);
    Time::setTimeScale(0.0f);
    if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::GP);
}

void CompletePanal::OnDisable() { setActive(controls, true); }

void CompletePanal::payLevel(int level) {
    const size_t index = static_cast<size_t>(level - 1);
    // Level 0 wraps index to a huge value, but the first test already rejects it. A level needs an
    // entry in both lists, or neither coins nor progress change.
    if (level < 1 || index >= levelScores.size() || index >= levelRewards.size()) {
        Debug::logError("CompletePanal: no score and reward for level " + std::to_string(level) + "; nothing is paid");
        return;
    }
    // Widened before adding, so two large ints cannot overflow; 500 and 200 pay 700.
    const long long sum = static_cast<long long>(levelScores[index]) + levelRewards[index];
    setText(score, levelScores[index]);
    setText(reward, levelRewards[index]);
    setText(total, sum);
    setText(levelnum, level);
    PlayerProgress::TotalCoins.add(sum);
    // Levels past 9 are paid but raise no progress and leave the rate prompt untouched.
    if (level > lastLevelThatOpensAnother) return;
    PlayerProgress::raiseModeProgress(GameMenuManager::modeNum, level);
    setActive(rateuspanal, level == rateLevel);
}

void CompletePanal::rate() {
    PlayerProgress::rateusDone.set(1);
    AGameUtils::rateUsLink();
    setActive(rateuspanal, false);
}

STUNTLINE_COMPONENT(CompletePanal);
