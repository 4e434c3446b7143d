/*
 * Asks the ad manager for a rewarded video and raises a running count on each completion. The
 * completion handler is subscribed before the request goes out, and it stays subscribed until the
 * listeners are cleared or this component is destroyed.
 */
#include "game/rewards/WatchVideoCaller.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/progress/PlayerProgress.h"

void WatchVideoCaller::reflect(Reflect<WatchVideoCaller>& r) {
    r.field("rewardamount", &WatchVideoCaller::rewardamount).method("showvideo", &WatchVideoCaller::showvideo);
}

// Clearing every listener first means a video asked for here rewards only this button.
void WatchVideoCaller::showvideo() {
    AdsMainManagerController* mediator = AdsMainManagerController::instance.get();
    if (!mediator) {
        Debug::logError("WatchVideoCaller: no ad manager in the game; no video to ask for");
        return;
    }
    mediator->removeall_rewardevent();
    AdsMainManagerController::videocomplete.subscribe(this, &WatchVideoCaller::increasetext);
    mediator->loadReward_VideoAd();
}

void WatchVideoCaller::increasetext(const Sender&, const EventArgs&) {
    rewardamount += perVideo;
    // This replaces the stored value with the component's own count: from 0, two completions store
    // 100 and then 200.
    PlayerProgress::TotalEarning.set(rewardamount);
}

void WatchVideoCaller::OnDestroy() {
    // The event is static and outlives this component, so the handler has to come off here.
    AdsMainManagerController::videocomplete.unsubscribe(this, &WatchVideoCaller::increasetext);
}

STUNTLINE_COMPONENT(WatchVideoCaller);
