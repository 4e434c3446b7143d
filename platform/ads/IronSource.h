#pragma once
#include <string>

// The IronSource sandbox: one interstitial the game loads, and a rewarded video the network keeps
// loaded by itself once initialised (again after each show, a minute after a load with no fill).
// Nothing is answered before `init`.
class IronSource {
public:
    static void reportAppStarted();
    static void setClientSideCallbacks(bool enabled);
    static void validateIntegration();
    static void setUserId(const std::string& userId);
    static void init(const std::string& appKey);
    static void onApplicationPause(bool paused);

    static void loadInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial();

    static bool isRewardedVideoAvailable();
    static void showRewardedVideo();

    // What the game told the network, for tests.
    struct Settings {
        bool appStarted = false;
        bool clientSideCallbacks = false;
        bool integrationValidated = false;
        bool paused = false;
        std::string userId;
    };
    static Settings settings();
};
