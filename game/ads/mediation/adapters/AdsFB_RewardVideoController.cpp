/*
 * Loads a rewarded video, shows it on request and passes its completion to the mediator's
 * give_Reward(). Start() loads the first video, and a failed load moves check1 and check2 on and
 * tries the next identifier. ShowRewardedVideo() moves the video out of rewardedVideoAd, so the
 * next load can fill that slot while the shown one stays alive. No load follows a show by itself;
 * it takes another call to loadrewardedvideo() or ShowRewardedVideo().
 */
#include "game/ads/mediation/adapters/AdsFB_RewardVideoController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"
#include "game/ads/mediation/adapters/IdentifierRetry.h"

using ZemAdSdk::AdIDs;

namespace {
const ClassState::Registrar reset{[] { AdsFB_RewardVideoController::instance = nullptr; }};
}  // namespace

void AdsFB_RewardVideoController::reflect(Reflect<AdsFB_RewardVideoController>& r) {
    r.method("loadrewardedvideo", &AdsFB_RewardVideoController::loadrewardedvideo)
        .method("ShowRewardedVideo", &AdsFB_RewardVideoController::ShowRewardedVideo);
}

void AdsFB_RewardVideoController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsFB_RewardVideoController::Start() {
    isLoaded = false;
    check1 = check2 = false;
    loadrewardedvideo();
}

void AdsFB_RewardVideoController::OnDestroy() {
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd.reset();
    shownVideo.reset();
}

std::string AdsFB_RewardVideoController::identifier() const {
    if (!check1) return AdIDs::FBVideoID_Custom;
    if (!check2) return AdIDs::FBVideoID;
    return AdIDs::FBVideoID_All;
}

// Uses the flags as they stand. A successful load does not reset them, so after a load with
// FBVideoID the next call asks for FBVideoID again.
void AdsFB_RewardVideoController::loadrewardedvideo() {
    interID = identifier();
    rewardedVideoAd = std::make_unique<AudienceNetwork::RewardedVideoAd>(interID);
    rewardedVideoAd->registerForAdInteraction(gameObject());
    rewardedVideoAd->rewardedVideoAdDidLoad = [this] {
        Debug::log("RewardedVideo ad loaded.");
        isLoaded = true;
    };
    rewardedVideoAd->rewardedVideoAdDidFailWithError = [this](const std::string& error) { onFailed(error); };
    rewardedVideoAd->rewardedVideoAdWillLogImpression = [] { Debug::log("RewardedVideo ad logged impression."); };
    rewardedVideoAd->rewardedVideoAdDidClick = [] { Debug::log("RewardedVideo ad clicked."); };
    rewardedVideoAd->rewardedVideoAdComplete = [] {
        // The reward is paid on completion, not on close, so closing a video early pays nothing.
        if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->give_Reward();
        Debug::log("RewardedVideo ad complete");
    };
    rewardedVideoAd->rewardedVideoAdDidClose = [] { Debug::log("RewardedVideo ad Close"); };
    rewardedVideoAd->loadAd();
}

void AdsFB_RewardVideoController::onFailed(const std::string& error) {
    Debug::log("RewardedVideo ad failed to load with error: " + error);
    isLoaded = false;
    if (!IdentifierRetry::advance(check1, check2)) return;
    loadrewardedvideo();
}

void AdsFB_RewardVideoController::ShowRewardedVideo() {
    if (!isLoaded || !rewardedVideoAd) {
        // Not ready: nothing is shown, and the identifiers start over with the custom one.
        check1 = check2 = false;
        loadrewardedvideo();
        return;
    }
    rewardedVideoAd->show();
    isLoaded = false;
    // The move leaves rewardedVideoAd null and destroys the video shown before this one, if there
    // was one.
    shownVideo = std::move(rewardedVideoAd);
}

STUNTLINE_COMPONENT(AdsFB_RewardVideoController);
