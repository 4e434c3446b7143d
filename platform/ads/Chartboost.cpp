/*
 * Keeps one Chartboost ad per format in the current sandbox and forwards the static calls to it.
 * Caching loads the ad, has asks whether one is held, and show presents it with a close handler
 * that raises the reward event and, with automatic caching on, starts the replacement load.
 * createWithAppId must come first, since cache calls made before it are recorded but get no
 * answer.
 */
#include "platform/ads/Chartboost.h"

#include "platform/ads/AdSandbox.h"
#include "platform/ads/NetworkAd.h"

namespace {

constexpr int rewardAmount = 1;

// Per location would be one per ad; the game only ever uses the default location.
NetworkAd* cache(AdFormat format, const std::string& location) {
    AdSandbox* sandbox = AdSandbox::current();
    if (!sandbox) return nullptr;
    NetworkAd& ad = sandbox->networkAd(AdNetwork::Chartboost, format);
    // The same ad object serves whatever location is passed; only its id changes.
    ad.setId(location);
    return &ad;
}

struct ChartboostState {
    bool autoCache = false;
    Event<const std::string&, int> completed;
};

// Without a sandbox the fallback is used, so handlers added then are not on the event of a sandbox
// installed later.
ChartboostState& state() {
    AdSandbox* sandbox = AdSandbox::current();
    static ChartboostState detached;
    return sandbox ? sandbox->state<ChartboostState>() : detached;
}

void cacheNow(AdFormat format, const std::string& location) {
    NetworkAd* ad = cache(format, location);
    if (!ad) return;
    if (ad->sandbox()->started(AdNetwork::Chartboost))
        ad->load(AdCallKind::Cache);
    else
        ad->loadUnanswered(AdCallKind::Cache);
}

void show(AdFormat format, const std::string& location) {
    NetworkAd* ad = cache(format, location);
    if (!ad) return;
    // format and location are copied because the handler runs after show has returned. autoCache
    // is read at close, so a change made while the ad is up counts.
    ad->closed = [format, location](AdResult result) {
        if (format == AdFormat::Rewarded && result == AdResult::Finished)
            state().completed.raise(location, rewardAmount);
        if (state().autoCache) cache(format, location)->fetch();
    };
    ad->present();
}

bool has(AdFormat format, const std::string& location) {
    const NetworkAd* ad = cache(format, location);
    return ad && ad->holdsAd();
}

}  // namespace

void Chartboost::createWithAppId(const std::string& appId, const std::string& appSignature) {
    if (AdSandbox* sandbox = AdSandbox::current()) sandbox->start(AdNetwork::Chartboost, appId + ":" + appSignature);
}

// Starts no load itself; the flag is looked at when a shown ad closes.
void Chartboost::setAutoCacheAds(bool autoCache) { state().autoCache = autoCache; }

bool Chartboost::hasInterstitial(const std::string& location) { return has(AdFormat::Interstitial, location); }
void Chartboost::cacheInterstitial(const std::string& location) { cacheNow(AdFormat::Interstitial, location); }
void Chartboost::showInterstitial(const std::string& location) { show(AdFormat::Interstitial, location); }
bool Chartboost::hasRewardedVideo(const std::string& location) { return has(AdFormat::Rewarded, location); }
void Chartboost::cacheRewardedVideo(const std::string& location) { cacheNow(AdFormat::Rewarded, location); }
void Chartboost::showRewardedVideo(const std::string& location) { show(AdFormat::Rewarded, location); }

Event<const std::string&, int>& Chartboost::didCompleteRewardedVideo() { return state().completed; }
