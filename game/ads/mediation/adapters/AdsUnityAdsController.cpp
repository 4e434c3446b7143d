#include "game/ads/mediation/adapters/AdsUnityAdsController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"

namespace {

const ClassState::Registrar reset{[] { AdsUnityAdsController::instance = nullptr; }};

const std::string interstitialPlacement = "video";
const std::string rewardedPlacement = "rewardedVideo";
constexpr float interstitialPoll = 0.25f;

}  // namespace

void AdsUnityAdsController::reflect(Reflect<AdsUnityAdsController>& r) {
    r.method("show_interestAd", &AdsUnityAdsController::show_interestAd)
        .method("ShowRewardedAd", &AdsUnityAdsController::ShowRewardedAd);
}

void AdsUnityAdsController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

// The identifier is read once: a later document does not start the network again.
void AdsUnityAdsController::Start() {
    if (!UnityAds::isSupported()) return;
    Debug::log("******************initialize*********************");
    UnityAds::initialize(ZemAdSdk::AdIDs::UnityAdID, false);
}

bool AdsUnityAdsController::is_unityadready() { return UnityAds::isReady(interstitialPlacement); }
bool AdsUnityAdsController::is_unityrewardvideo_Available() { return UnityAds::isReady(rewardedPlacement); }

void AdsUnityAdsController::show_interestAd() {
    Debug::log("show unity interestitial");
    startCoroutine(showInterstitialWhenReady());
}

// Game time: a paused game holds the ad back.
Routine AdsUnityAdsController::showInterstitialWhenReady() {
    while (!UnityAds::isReady(interstitialPlacement)) co_await WaitForSeconds{interstitialPoll};
    const UnityAds::PlacementContent content = UnityAds::getPlacementContent(interstitialPlacement);
    if (content.isShowAd())
        content.show(*this, [this](UnityAds::ShowResult result) { HandleInterstitialResult(result); });
}

void AdsUnityAdsController::ShowRewardedAd() { startCoroutine(WaitForAd()); }

Routine AdsUnityAdsController::WaitForAd() {
    while (!UnityAds::isReady(rewardedPlacement)) co_await WaitForNextFrame{};
    const UnityAds::PlacementContent content = UnityAds::getPlacementContent(rewardedPlacement);
    if (content.isShowAd()) content.show(*this, [this](UnityAds::ShowResult result) { HandleRewardResult(result); });
}

void AdsUnityAdsController::HandleInterstitialResult(UnityAds::ShowResult result) {
    Debug::log("HandleInterstitialResult");
    switch (result) {
        case UnityAds::ShowResult::Failed: Debug::log("The unity ad failed to be shown."); break;
        case UnityAds::ShowResult::Skipped: Debug::log("The unity ad was skipped before reaching the end."); break;
        case UnityAds::ShowResult::Finished: Debug::log("The unity ad was successfully shown."); break;
    }
}

void AdsUnityAdsController::HandleRewardResult(UnityAds::ShowResult result) {
    Debug::log("HandleRewardResult");
    switch (result) {
        case UnityAds::ShowResult::Failed: Debug::log("The unity reward ad failed to be shown."); break;
        case UnityAds::ShowResult::Skipped:
            Debug::log("The unity reward ad was skipped before reaching the end.");
            break;
        case UnityAds::ShowResult::Finished:
            Debug::log("The unity reward ad was successfully shown.");
            if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->give_Reward();
            break;
    }
}

STUNTLINE_COMPONENT(AdsUnityAdsController);
