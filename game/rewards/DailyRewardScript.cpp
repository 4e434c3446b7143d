/*
 * Opens the daily reward panel when its button is clicked. Start publishes the instance through
 * DailyReward_ins, and the registered reset sets that back to null.
 */
#include "game/rewards/DailyRewardScript.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { DailyRewardScript::DailyReward_ins = nullptr; }};
}  // namespace

void DailyRewardScript::reflect(Reflect<DailyRewardScript>& r) {
    r.field("DailyReward", &DailyRewardScript::DailyReward)
        .method("OnDailyRewardButtonClicked", &DailyRewardScript::OnDailyRewardButtonClicked);
}

void DailyRewardScript::Start() { DailyReward_ins = this; }

void DailyRewardScript::OnDailyRewardButtonClicked() {
    // With no panel assigned, the click does nothing.
    if (DailyReward) DailyReward->setActive(true);
}

STUNTLINE_COMPONENT(DailyRewardScript);
