#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/UnityAds.h"

// The Unity Ads interstitial and rewarded video. The network loads by itself once started, so there is
// no load here: readiness is asked per placement and a show waits until its placement is ready.
class AdsUnityAdsController : public MonoBehaviour {
public:
    static inline Ref<AdsUnityAdsController> instance;

    static void reflect(Reflect<AdsUnityAdsController>& r);

    static bool is_unityadready();
    static bool is_unityrewardvideo_Available();
    void show_interestAd();
    void ShowRewardedAd();
    Routine WaitForAd();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine showInterstitialWhenReady();
    void HandleInterstitialResult(UnityAds::ShowResult result);
    void HandleRewardResult(UnityAds::ShowResult result);
};
