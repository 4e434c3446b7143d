/*
 * Sends the analytics event first, so a request is counted even when no AdCallingHelper exists and
 * it is then dropped with a logged error.
 */
#include "game/ads/mediation/AdCalling.h"

#include "engine/core/Debug.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "platform/analytics/AnalyticsEvent.h"

void AdCalling::showAd(AdsMainManagerController::AdType order) {
    AnalyticsEvent::send("Direct Ad Calling Without Mopub");
    if (!AdCallingHelper::AdCallingHelper_ins) {
        Debug::logError("AdCalling: no AdCallingHelper in the scene; the ad request is dropped");
        return;
    }
    AdCallingHelper::AdCallingHelper_ins->ShowAd(order);
}
