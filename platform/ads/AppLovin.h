#pragma once
#include <string>

// The AppLovin sandbox: a preloaded interstitial, an incentivised (rewarded) interstitial and a banner.
// Nothing loads before `initializeSdk`. The network reports by sending "onAppLovinEventReceived" with
// an event text to the object named with setUnityAdListener:
//   banner        "LOADED", "LOADFAILED"
//   interstitial  "LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER"
//   rewarded      "LOADEDREWARDED", "LOADREWARDEDFAILED", "DISPLAYEDREWARDED", "REWARDAPPROVEDINFO",
//                 "HIDDENREWARDED"
class AppLovin {
public:
    enum class AdPosition { Center, Left, Right, Top, Bottom };

    static void setSdkKey(const std::string& key);
    static void initializeSdk();
    static void setTestAdsEnabled(const std::string& enabled);
    static void setUnityAdListener(const std::string& objectName);
    static void setRewardedVideoUsername(const std::string& name);

    static void preloadInterstitial();
    static bool hasPreloadedInterstitial();
    static void showInterstitial();

    static void loadIncentInterstitial();
    static bool isIncentInterstitialReady();
    static void showRewardedInterstitial();

    // Fetches a banner and shows it at this place once loaded.
    static void showAd(AdPosition horizontal, AdPosition vertical);
    static void hideAd();

    // What the game told the network, for tests.
    struct Settings {
        std::string sdkKey;
        std::string testAds;
        std::string listener;
        std::string rewardedUsername;
    };
    static Settings settings();
};
