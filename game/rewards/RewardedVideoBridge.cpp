#include "game/rewards/RewardedVideoBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/base/Kiv.h"
#include "game/base/KivEvents.h"

void RewardedVideoBridge::reflect(Reflect<RewardedVideoBridge>& r) {
    r.field("onVideoWatched", &RewardedVideoBridge::onVideoWatched);
}

void RewardedVideoBridge::OnEnable() {
    KivEvents::showVideo.subscribe(this, &RewardedVideoBridge::onShowVideo);
    KivEvents::CheckIfVideoAvailable.subscribe(this, &RewardedVideoBridge::onCheckIfVideoAvailable);
}

// A video that ends after its screen has closed (a continue offer that ran out meanwhile) pays nobody.
void RewardedVideoBridge::OnDisable() {
    KivEvents::showVideo.unsubscribe(this, &RewardedVideoBridge::onShowVideo);
    KivEvents::CheckIfVideoAvailable.unsubscribe(this, &RewardedVideoBridge::onCheckIfVideoAvailable);
    endAsk();
}

void RewardedVideoBridge::endAsk() {
    AdsMainManagerController::videocomplete.unsubscribe(this, &RewardedVideoBridge::onVideoComplete);
}

// The mediator's contract: clear, subscribe, request. Clearing also drops any other screen's earlier ask,
// so a completion reaches the screen that asked last and no other.
void RewardedVideoBridge::onShowVideo(const Sender& sender, const EventArgs&) {
    if (!sender.isText() || sender.text() != name()) return;
    AdsMainManagerController* mediator = AdsMainManagerController::instance.get();
    if (!mediator) {
        Debug::logError("RewardedVideoBridge: no ad manager in the game; no video for '" + sender.text() + "'");
        return;
    }
    mediator->removeall_rewardevent();
    AdsMainManagerController::videocomplete.subscribe(this, &RewardedVideoBridge::onVideoComplete);
    mediator->loadReward_VideoAd();
}

// Every bridge gives the same answer, so a check is answered whoever asks.
void RewardedVideoBridge::onCheckIfVideoAvailable(const Sender& sender, const EventArgs&) {
    const AdsMainManagerController* mediator = AdsMainManagerController::instance.get();
    const bool available = mediator && mediator->isRewardedVideoReady();
    KivEvents::isVideoAvailableToShow = available;
    if (auto* asker = dynamic_cast<Kiv*>(sender.object())) asker->setIsVideoAdAvailable(available);
}

// One ask pays once: a second completion after it (a late StartApp video) pays nothing more.
void RewardedVideoBridge::onVideoComplete(const Sender&, const EventArgs&) {
    endAsk();
    onVideoWatched.invoke();
}

STUNTLINE_COMPONENT(RewardedVideoBridge);
