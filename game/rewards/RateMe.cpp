/*
 * Handles the two answers of the rate panel. Both lead on to the daily reward, and RateNow also
 * sends an analytics event first and calls the rating link last.
 */
#include "game/rewards/RateMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/rewards/WelcomeReward.h"
#include "platform/analytics/AnalyticsEvent.h"

using ZemAdSdk::CorvaneAds;

namespace {
// Does nothing while the daily-reward switch is off or before a WelcomeReward has set Welcome_ins
// in its Start.
void leadOnToTheDailyReward() {
    if (CorvaneAds::AD_DailyRewardFlag && WelcomeReward::Welcome_ins) WelcomeReward::Welcome_ins->showDailyReward();
}
}  // namespace

void RateMe::reflect(Reflect<RateMe>& r) {
    r.field("RatePanel", &RateMe::RatePanel)
        .method("RateNow", &RateMe::RateNow)
        .method("RateLater", &RateMe::RateLater);
}

void RateMe::RateNow() {
    AnalyticsEvent::send("RateUs MainMenu");
    leadOnToTheDailyReward();
    AGameUtils::rateUsLink();
}

void RateMe::RateLater() { leadOnToTheDailyReward(); }

STUNTLINE_COMPONENT(RateMe);
