/*
 * Passes a StartApp ad's events on to the listeners its caller gave, while SandboxAd does the
 * loading and showing. loadAd and showAd store their listener before they start, since the
 * overrides read it later, and an empty callback is skipped.
 */
#include "platform/ads/StartApp.h"

#include "platform/ads/AdSandbox.h"
#include "platform/ads/NetworkAd.h"

namespace {

void call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

StartApp::Ad::Ad(const Object& owner) : SandboxAd(AdNetwork::StartApp, AdFormat::Interstitial, "") { bindTo(owner); }

void StartApp::Ad::loadAd(AdMode mode, AdEventListener listener) {
    // onClosed reads this format later to tell a rewarded video from a full-page ad.
    setFormat(mode == AdMode::FullPage ? AdFormat::Interstitial : AdFormat::Rewarded);
    loadListener_ = std::move(listener);
    load();
}

bool StartApp::Ad::showAd(AdDisplayListener listener) {
    displayListener_ = std::move(listener);
    return present();
}

void StartApp::Ad::setVideoListener(VideoListener listener) { videoListener_ = std::move(listener); }

void StartApp::Ad::onLoaded() { call(loadListener_.onReceiveAd); }
void StartApp::Ad::onFailedToLoad(const std::string&) { call(loadListener_.onFailedToReceiveAd); }
void StartApp::Ad::onOpened() { call(displayListener_.adDisplayed); }

// A rewarded video watched to its end reports completion before adHidden; a skipped or failed one
// reports only adHidden.
void StartApp::Ad::onClosed(AdResult result) {
    if (format() == AdFormat::Rewarded && result == AdResult::Finished) call(videoListener_.onVideoCompleted);
    call(displayListener_.adHidden);
}

void StartApp::showSplash() {
    if (AdSandbox* sandbox = AdSandbox::current())
        sandbox->networkAd(AdNetwork::StartApp, AdFormat::Splash).presentIfFilled();
}
