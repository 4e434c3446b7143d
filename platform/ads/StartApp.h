#pragma once
#include "platform/ads/SandboxAd.h"

#include <functional>

class Object;

// The StartApp sandbox: ad objects that load a full-page ad or a rewarded video, and the splash ad.
class StartApp {
public:
    enum class AdMode { FullPage, RewardedVideo };

    struct AdEventListener {
        std::function<void()> onReceiveAd;
        std::function<void()> onFailedToReceiveAd;
    };
    struct AdDisplayListener {
        std::function<void()> adHidden;
        std::function<void()> adDisplayed;
        std::function<void()> adClicked;
    };
    struct VideoListener {
        std::function<void()> onVideoCompleted;
    };

    class Ad : public SandboxAd {
    public:
        explicit Ad(const Object& owner);

        // Loads an ad of this mode in place of the one held.
        void loadAd(AdMode mode, AdEventListener listener);
        bool showAd(AdDisplayListener listener = {});
        // Told when a rewarded video of this object is watched to its end.
        void setVideoListener(VideoListener listener);

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
        void onOpened() override;
        void onClosed(AdResult result) override;

    private:
        AdEventListener loadListener_;
        AdDisplayListener displayListener_;
        VideoListener videoListener_;
    };

    // The network's splash ad, full screen when the profile's splash fill says so.
    static void showSplash();
};
