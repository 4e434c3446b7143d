#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/StartApp.h"

#include <memory>

// The StartApp full-page ad, its rewarded video (which plays as soon as it arrives) and its splash ad.
// Everything is silent while StartApp is disabled in the configuration.
class AdsStartappAdController : public MonoBehaviour {
public:
    static inline Ref<AdsStartappAdController> instance;

    bool is_interstAvailable = false;
    bool is_videoAvailble = false;
    bool is_videocomplete = false;

    static void reflect(Reflect<AdsStartappAdController>& r);

    void request_interstad();
    void show_interestitialad();
    void request_rewardvideoad();
    void show_rewardad();
    static void showSplash();

protected:
    void Awake() override;
    void Start() override;

    void OnDestroy() override;

private:
    StartApp::AdEventListener fullPageListener();
    StartApp::AdEventListener rewardedVideoListener();
    StartApp::AdDisplayListener displayListener();

    std::unique_ptr<StartApp::Ad> fullPageAd;
    std::unique_ptr<StartApp::Ad> rewardedVideoAd;
};
