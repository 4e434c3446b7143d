#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// The AppLovin interstitial, rewarded interstitial and banner. The network reports to this object by
// event texts ("LOADED", "LOADFAILED", …).
class ApplovinMainMenu : public MonoBehaviour {
public:
    static inline Ref<ApplovinMainMenu> ApplovinMainMenu_ins;

    std::string SDK_KEY;
    bool bannershow = false;

    ApplovinMainMenu();

    static void reflect(Reflect<ApplovinMainMenu>& r);

    static bool hasPreloadedInterstitial();
    static void preloadInterstitial();
    static void ShowInterstitial();
    static bool isIncentInterstitialReady();
    static void ShowRewardedInterstitial();
    static void LoadRewardedInterstitial();
    static void ShowBanner();
    static void hideBanner();

    void onAppLovinEventReceived(const std::string& text);

protected:
    void Start() override;
};
