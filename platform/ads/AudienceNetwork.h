#pragma once
#include "engine/core/Ref.h"
#include "platform/ads/SandboxAd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdOverlay;
class GameObject;

// The Facebook Audience Network sandbox: interstitials, banner views, rewarded videos and native ads.
// An ad answers only once registered with a living object (registerForAdInteraction / registerHost).
class AudienceNetwork {
public:
    // Screen pixels to the network's density-independent points.
    static float pixelsToPoints(float pixels);

    class InterstitialAd : public SandboxAd {
    public:
        explicit InterstitialAd(std::string placementId);

        void registerForAdInteraction(const GameObject& host);
        std::function<void()> interstitialAdDidLoad;
        std::function<void(const std::string& error)> interstitialAdDidFailWithError;
        std::function<void()> interstitialAdWillLogImpression;
        std::function<void()> interstitialAdDidClick;

        void loadAd();
        bool show();
        void dispose();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
        void onOpened() override;
    };

    enum class AdSize { BannerHeight50 };

    // Visible only once shown, at a position in points.
    class AdView : public SandboxAd {
    public:
        AdView(std::string placementId, AdSize size);

        void registerForAdInteraction(const GameObject& host);
        std::function<void()> adViewDidLoad;
        std::function<void(const std::string& error)> adViewDidFailWithError;
        std::function<void()> adViewWillLogImpression;
        std::function<void()> adViewDidClick;

        void loadAd();
        bool show(double x, double y);
        void dispose();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
    };

    class RewardedVideoAd : public SandboxAd {
    public:
        explicit RewardedVideoAd(std::string placementId);

        void registerForAdInteraction(const GameObject& host);
        std::function<void()> rewardedVideoAdDidLoad;
        std::function<void(const std::string& error)> rewardedVideoAdDidFailWithError;
        std::function<void()> rewardedVideoAdWillLogImpression;
        std::function<void()> rewardedVideoAdDidClick;
        std::function<void()> rewardedVideoAdComplete;
        std::function<void()> rewardedVideoAdDidClose;

        void loadAd();
        bool show();
        void dispose();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;
        void onOpened() override;
        void onClosed(AdResult result) override;
    };

    // A native ad: the host lays its texts into its panel; the registered views show its pictures.
    class NativeAd : public SandboxAd {
    public:
        explicit NativeAd(std::string placementId);
        ~NativeAd() override;

        void registerHost(const GameObject& host);
        std::function<void()> nativeAdDidLoad;
        std::function<void(const std::string& error)> nativeAdDidFailWithError;
        std::function<void()> nativeAdWillLogImpression;
        std::function<void()> nativeAdDidClick;

        void loadAd();
        // The loaded ad's assets; empty until it has loaded.
        std::string advertiserName() const;
        std::string socialContext() const;
        std::string body() const;
        std::string sponsoredTranslation() const;
        std::string callToAction() const;
        std::string adChoicesLinkURL() const;
        // The network's ad-choices badge shows this ad's link.
        void bindAdChoices(GameObject& badge);
        // The views the player can tap; the media view and the icon show the ad's pictures.
        // Any may be none.
        void registerGameObjectsForInteraction(GameObject* mediaView, GameObject* callToAction, GameObject* icon);
        void dispose();

    protected:
        void onLoaded() override;
        void onFailedToLoad(const std::string& error) override;

    private:
        std::string asset(const std::string& text) const;
        void picture(GameObject* view, const std::string& what);
        std::vector<std::unique_ptr<AdOverlay>> pictures_;
    };
};
