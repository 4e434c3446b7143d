/*
 * Serves IronSource's static calls from one NetworkAd per format in the current sandbox. init
 * starts the network and sets going a cycle that keeps a rewarded video loaded, so the game has no
 * load call for it. The interstitial is loaded on request, and since no handlers are set on it
 * here, the game polls isInterstitialReady. Without a sandbox, ad calls do nothing and settings go
 * to a static fallback.
 */
#include "platform/ads/IronSource.h"

#include "platform/ads/AdSandbox.h"
#include "platform/ads/NetworkAd.h"

namespace {

constexpr double retryAfterNoFill = 60.0;

NetworkAd* ad(AdFormat format) {
    AdSandbox* sandbox = AdSandbox::current();
    if (!sandbox) return nullptr;
    NetworkAd& a = sandbox->networkAd(AdNetwork::IronSource, format);
    a.setId(sandbox->key(AdNetwork::IronSource));
    return &a;
}

IronSource::Settings& settingsOf() {
    AdSandbox* sandbox = AdSandbox::current();
    static IronSource::Settings detached;
    return sandbox ? sandbox->state<IronSource::Settings>() : detached;
}

bool initialised() {
    const AdSandbox* sandbox = AdSandbox::current();
    return sandbox && sandbox->started(AdNetwork::IronSource);
}

void keepVideoLoaded() {
    NetworkAd* video = ad(AdFormat::Rewarded);
    if (!video) return;
    // An expired video also lands here, so it too is fetched again after 60 seconds.
    video->failedToLoad = [video](const std::string&) {
        video->sandbox()->post(*video, retryAfterNoFill, [video] { video->fetch(); });
    };
    // The next load starts whether the video was finished or not.
    video->closed = [video](AdResult) { video->fetch(); };
    video->fetch();
}

}  // namespace

void IronSource::reportAppStarted() { settingsOf().appStarted = true; }
void IronSource::setClientSideCallbacks(bool enabled) { settingsOf().clientSideCallbacks = enabled; }
void IronSource::validateIntegration() { settingsOf().integrationValidated = true; }
void IronSource::setUserId(const std::string& userId) { settingsOf().userId = userId; }
void IronSource::onApplicationPause(bool paused) { settingsOf().paused = paused; }
IronSource::Settings IronSource::settings() { return settingsOf(); }

void IronSource::init(const std::string& appKey) {
    AdSandbox* sandbox = AdSandbox::current();
    // A repeated init is ignored, so the first key stays.
    if (!sandbox || sandbox->started(AdNetwork::IronSource)) return;
    // Started before the video is fetched, because ad() takes its id from the key given here.
    sandbox->start(AdNetwork::IronSource, appKey);
    keepVideoLoaded();
}

void IronSource::loadInterstitial() {
    NetworkAd* a = ad(AdFormat::Interstitial);
    if (!a) return;
    if (initialised())
        a->load();
    else
        a->loadUnanswered(AdCallKind::Load);
}

bool IronSource::isInterstitialReady() {
    const NetworkAd* a = ad(AdFormat::Interstitial);
    return a && a->holdsAd();
}

void IronSource::showInterstitial() {
    if (NetworkAd* a = ad(AdFormat::Interstitial)) a->present();
}

bool IronSource::isRewardedVideoAvailable() {
    const NetworkAd* a = ad(AdFormat::Rewarded);
    return a && a->holdsAd();
}

void IronSource::showRewardedVideo() {
    if (NetworkAd* a = ad(AdFormat::Rewarded)) a->present();
}
