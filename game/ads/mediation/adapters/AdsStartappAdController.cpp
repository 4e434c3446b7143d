#include "game/ads/mediation/adapters/AdsStartappAdController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"

using ZemAdSdk::CorvaneAds;

namespace {

const ClassState::Registrar reset{[] { AdsStartappAdController::instance = nullptr; }};

bool disabled() { return CorvaneAds::AD_DisableStartApp; }

}  // namespace

void AdsStartappAdController::reflect(Reflect<AdsStartappAdController>& r) {
    r.method("request_interstad", &AdsStartappAdController::request_interstad)
        .method("show_interestitialad", &AdsStartappAdController::show_interestitialad)
        .method("request_rewardvideoad", &AdsStartappAdController::request_rewardvideoad);
}

void AdsStartappAdController::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
    // Made at once, so the start-up's pre-load in the frame the managers appear reaches the network.
    fullPageAd = std::make_unique<StartApp::Ad>(*this);
    rewardedVideoAd = std::make_unique<StartApp::Ad>(*this);
}

void AdsStartappAdController::Start() {
    rewardedVideoAd->setVideoListener({[this] {
        is_videocomplete = true;
        if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->give_Reward();
        Debug::log("Rewarded Video Completed");
    }});
    is_interstAvailable = is_videoAvailble = is_videocomplete = false;
    if (!disabled()) request_interstad();
}

void AdsStartappAdController::OnDestroy() {
    fullPageAd.reset();
    rewardedVideoAd.reset();
}

StartApp::AdEventListener AdsStartappAdController::fullPageListener() {
    return {[this] {
                is_interstAvailable = true;
                Debug::log("Ad received");
            },
            [this] {
                is_interstAvailable = false;
                Debug::log("Ad failed to receive");
            }};
}

// A rewarded video plays as soon as it arrives.
StartApp::AdEventListener AdsStartappAdController::rewardedVideoListener() {
    return {[this] {
                if (rewardedVideoAd) rewardedVideoAd->showAd();
                Debug::log("Ad received reward video");
            },
            [] { Debug::log("Ad failed to receive rewardvideo"); }};
}

StartApp::AdDisplayListener AdsStartappAdController::displayListener() {
    return {[] { Debug::log("Ad Hidden"); }, [] { Debug::log("Ad Displayed"); }, [] { Debug::log("Ad Clicked"); }};
}

void AdsStartappAdController::request_interstad() {
    if (!disabled() && fullPageAd) fullPageAd->loadAd(StartApp::AdMode::FullPage, fullPageListener());
}

// The flag changes only with the next load's answer.
void AdsStartappAdController::show_interestitialad() {
    if (disabled() || !fullPageAd) return;
    fullPageAd->showAd(displayListener());
    fullPageAd->loadAd(StartApp::AdMode::FullPage, fullPageListener());
}

void AdsStartappAdController::request_rewardvideoad() {
    if (!disabled() && rewardedVideoAd)
        rewardedVideoAd->loadAd(StartApp::AdMode::RewardedVideo, rewardedVideoListener());
}

void AdsStartappAdController::show_rewardad() {
    if (!disabled() && rewardedVideoAd) rewardedVideoAd->showAd();
}

void AdsStartappAdController::showSplash() {
    if (!disabled()) StartApp::showSplash();
}

STUNTLINE_COMPONENT(AdsStartappAdController);
