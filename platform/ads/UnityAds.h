#pragma once
#include "platform/ads/AdNetwork.h"

#include <functional>
#include <string>

class Object;

// The Unity Ads sandbox. Once initialised it loads its placements by itself: "video" (interstitial) and
// "rewardedVideo" (rewarded) at once and again after each show, a minute after a load that found no
// fill; "banner" when the banner is loaded. Supported on Android only.
class UnityAds {
public:
    using ShowResult = AdResult;

    static bool isSupported();
    static void initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static bool isReady(const std::string& placementId);

    // What a placement holds now; only a ready ad placement can be shown.
    class PlacementContent {
    public:
        explicit PlacementContent(std::string placementId) : placementId_(std::move(placementId)) {}
        bool isShowAd() const;
        // Shows the ad; `finished` gets its result when it closes, while `owner` lives.
        void show(const Object& owner, std::function<void(ShowResult)> finished) const;

    private:
        std::string placementId_;
    };
    static PlacementContent getPlacementContent(const std::string& placementId);

    // The banner placement, at the bottom centre of the screen.
    class Banner {
    public:
        static void load(const std::string& placementId, const Object& owner, std::function<void()> loaded,
                         std::function<void(const std::string& message)> error);
        static void show(const std::string& placementId, const Object& owner, std::function<void()> shown,
                         std::function<void()> hidden);
        // Takes the banner off the screen and keeps it loaded.
        static void hide();
    };
};
