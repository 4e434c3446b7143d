/*
 * Wraps the Chartboost SDK for interstitials and rewarded videos. Awake() initialises the SDK, and
 * Start() then subscribes to finished videos and fills the cache for both kinds of ad. The
 * availability queries and the show methods ask the SDK each time, so no loaded flag is kept here
 * that could go stale. A finished video travels from the SDK's event through
 * didCompleteRewardedVideo() to the mediator's give_Reward().
 */
#include "game/ads/mediation/adapters/AdsChartboostController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"
#include "platform/ads/Chartboost.h"

using ZemAdSdk::AdIDs;

namespace {
const ClassState::Registrar reset{[] { AdsChartboostController::instance = nullptr; }};
const std::string& location = Chartboost::defaultLocation;
}  // namespace

void AdsChartboostController::reflect(Reflect<AdsChartboostController>& r) {
    r.method("casheinstertital", &AdsChartboostController::casheinstertital)
        .method("showinstertitial", &AdsChartboostController::showinstertitial)
        .method("cacherewardedvideo", &AdsChartboostController::cacherewardedvideo)
        .method("showrewardedvideo", &AdsChartboostController::showrewardedvideo);
}

void AdsChartboostController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
    Chartboost::createWithAppId(AdIDs::ChartAppID, AdIDs::ChartSignID);
}

void AdsChartboostController::Start() {
    // With auto-caching on, Chartboost fetches the next ad itself after a show, so the show
    // methods request no replacement.
    Chartboost::setAutoCacheAds(true);
    Chartboost::didCompleteRewardedVideo().subscribe(this,
                                                     [this](const std::string&, int) { didCompleteRewardedVideo(); });
    cacherewardedvideo();
    casheinstertital();
}

// The handler captures this, so it has to leave the static event before the component goes away.
void AdsChartboostController::OnDisable() { Chartboost::didCompleteRewardedVideo().unsubscribe(this); }

bool AdsChartboostController::is_Chartboost_interestAvailable() const { return Chartboost::hasInterstitial(location); }

void AdsChartboostController::casheinstertital() {
    Debug::log(" cache chartboost Called");
    if (Chartboost::hasInterstitial(location)) {
        Debug::log(" NO CACHE");
        return;
    }
    Debug::log(" cache chartboost at location " + location);
    Chartboost::cacheInterstitial(location);
}

// With nothing cached no ad is shown or queued and the caller gets no signal, so ask
// is_Chartboost_interestAvailable() first.
void AdsChartboostController::showinstertitial() {
    Debug::log("show chartboost interestitial");
    if (Chartboost::hasInterstitial(location)) Chartboost::showInterstitial(location);
}

bool AdsChartboostController::is_Chartboost_VideoAvailable() const { return Chartboost::hasRewardedVideo(location); }

void AdsChartboostController::cacherewardedvideo() {
    if (!Chartboost::hasRewardedVideo(location)) Chartboost::cacheRewardedVideo(location);
}

void AdsChartboostController::showrewardedvideo() {
    if (Chartboost::hasRewardedVideo(location)) Chartboost::showRewardedVideo(location);
}

// The location and the network's own reward amount play no part: the game pays its own reward.
void AdsChartboostController::didCompleteRewardedVideo() {
    // Without a live mediator the reward is dropped, not kept for later.
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->give_Reward();
}

STUNTLINE_COMPONENT(AdsChartboostController);
