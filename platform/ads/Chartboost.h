#pragma once
#include "engine/core/Event.h"

#include <string>

// The Chartboost sandbox: one cached interstitial and one cached rewarded video per location.
// With automatic caching on, a shown ad is replaced by a new one as it closes.
class Chartboost {
public:
    static inline const std::string defaultLocation = "Default";

    static void createWithAppId(const std::string& appId, const std::string& appSignature);
    static void setAutoCacheAds(bool autoCache);

    static bool hasInterstitial(const std::string& location);
    static void cacheInterstitial(const std::string& location);
    static void showInterstitial(const std::string& location);

    static bool hasRewardedVideo(const std::string& location);
    static void cacheRewardedVideo(const std::string& location);
    static void showRewardedVideo(const std::string& location);

    // A rewarded video was watched to its end: its location and the reward the network grants.
    static Event<const std::string&, int>& didCompleteRewardedVideo();
};
