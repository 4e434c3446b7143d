/*
 * Chooses what opens at start in a fixed order: welcome, rate panel, daily reward. The first two
 * are each guarded by a stored value that is set as they are offered, so later starts move on to
 * the next choice. GetReward resumes the order at the rate panel.
 */
#include "game/rewards/WelcomeReward.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/progress/PlayerProgress.h"

using ZemAdSdk::CorvaneAds;

namespace {

const ClassState::Registrar reset{[] { WelcomeReward::Welcome_ins = nullptr; }};

void show(const Ref<GameObject>& object) {
    if (object) object->setActive(true);
}

}  // namespace

void WelcomeReward::reflect(Reflect<WelcomeReward>& r) {
    r.field("Welcome", &WelcomeReward::Welcome)
        .field("Rate", &WelcomeReward::Rate)
        .field("DailyRewardButton", &WelcomeReward::DailyRewardButton)
        .field("DailyRewardPanel", &WelcomeReward::DailyRewardPanel)
        .method("GetReward", &WelcomeReward::GetReward);
}

void WelcomeReward::Start() {
    Welcome_ins = this;
    // The welcome is marked as given before its button is pressed. The offerRate branch below is
    // empty because a true result means the panel has already been offered; it only keeps the
    // daily reward from opening too.
    if (CorvaneAds::AD_WellcomeRewardFlag && PlayerProgress::WellcomeReward.get() == 0) {
        Debug::log(" AD_WellcomeRewardFlag true");
        PlayerProgress::WellcomeReward.set(1);
        show(Welcome);
    } else if (offerRate()) {
    } else if (CorvaneAds::AD_DailyRewardFlag) {
        Debug::log("Daily bonus");
        showDailyReward();
    }
}

void WelcomeReward::GetReward(int) {
    if (offerRate())
        Debug::log("RatePanelMainD true");
    else if (CorvaneAds::AD_DailyRewardFlag)
        showDailyReward();
}

void WelcomeReward::showDailyReward() {
    show(DailyRewardButton);
    show(DailyRewardPanel);
}

// The rate panel shows once per install.
bool WelcomeReward::offerRate() {
    // This tests and marks in one call, so asking uses up the offer: the first call that passes
    // returns true, the next one false.
    if (!CorvaneAds::RatePanelMainD || PlayerProgress::RatePanal.get() != 0) return false;
    PlayerProgress::RatePanal.set(1);
    show(Rate);
    return true;
}

STUNTLINE_COMPONENT(WelcomeReward);
