/*
 * Gives the game an SDK-like surface: construct or fetch an ad, set its callbacks, call loadAd,
 * then show. SandboxAd does the work and reports through the protected overrides, which forward to
 * the public std::function members. Banners and interstitials are tied to an owner in their
 * constructor, while the shared rewarded video is tied by its user through bindTo.
 */
#pragma once
#include "platform/ads/SandboxAd.h"

#include <functional>
#include <string>

class Object;

// The AdMob sandbox: banner views, interstitials and the one shared rewarded-video object.
class AdMob {
public:
    enum class AdSize { Banner, SmartBanner, MediumRectangle };  // 320 x 50, full width x 50, 300 x 250
    // Top and Bottom centre the banner horizontally; the other two put it against a side edge.
    enum class AdPosition { Top, Bottom, TopLeft, TopRight };

    // A banner view becomes visible when it has loaded, unless it was hidden.
    class BannerView : public SandboxAd {
    public:
        BannerView(const Object& owner, std::string adUnitId, AdSize size, AdPosition position);

        // Callbacks may stay empty; they are tested before each call.
        std::function<void()> onAdLoaded;
        std::function<void(const std::string& message)> onAdFailedToLoad;
        std::function<void()> onAdClosed;
        std::function<void()> onAdLeavingApplication;

        void loadAd();
        // May be called before the load finishes; the banner then appears when the ad arrives.
        void show();
        void hide();
        void destroy();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;

    private:
        // Computed anew for each showing, so it uses the screen size of that moment.
        BannerSlot slot() const;
        AdSize size_;
        AdPosition position_;
        // Starts false, so a first load shows the banner without a call to show.
        bool hidden_ = false;
    };

    class InterstitialAd : public SandboxAd {
    public:
        InterstitialAd(const Object& owner, std::string adUnitId);

        std::function<void()> onAdClosed;
        std::function<void(const std::string& message)> onAdFailedToLoad;
        std::function<void()> onAdLoaded;
        std::function<void()> onAdOpening;

        void loadAd();
        void show();
        void destroy();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
        void onOpened() override;
        // The result is dropped: onAdClosed runs whether the ad finished, was skipped or failed.
        void onClosed(AdResult result) override;
    };

    // The SDK's single rewarded-video object; its callbacks reach the owner bound with bindTo.
    class RewardBasedVideoAd : public SandboxAd {
    public:
        static RewardBasedVideoAd& instance();
        RewardBasedVideoAd();

        using SandboxAd::bindTo;
        std::function<void()> onAdLoaded;
        std::function<void(const std::string& message)> onAdFailedToLoad;
        std::function<void()> onAdOpening;
        // Runs on closing, and only when the result is Finished.
        std::function<void()> onAdRewarded;

        // Replaces the object's identifier, then loads; the constructor leaves it empty.
        void loadAd(const std::string& adUnitId);
        bool isLoaded() const { return holdsAd(); }
        void show();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
        void onOpened() override;
        void onClosed(AdResult result) override;
    };
};
