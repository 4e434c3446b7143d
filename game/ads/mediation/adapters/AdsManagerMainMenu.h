#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdMob.h"

#include <memory>
#include <string>

// The AdMob adapter: the mediator's interstitial, rewarded video and normal banner, and the AdMob-only
// smart and medium-rectangle banners that screens ask for directly. Silent while AdMob fill is off.
class AdsManagerMainMenu : public MonoBehaviour {
public:
    static inline Ref<AdsManagerMainMenu> instance;
    // Each none until first requested.
    static inline std::unique_ptr<AdMob::BannerView> bannerView, nml_bannerView, big_bannerView;
    static inline std::unique_ptr<AdMob::InterstitialAd> InterstitialView;
    static inline AdMob::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    static inline bool IsBigBannerShowing = false;

    bool checksmartbanner = false;
    bool checknormalbanner = false;
    bool checkbigbanner = false;
    bool is_admobban_show = false;
    bool check_interestitialAdmob = false;
    bool check_VideoAdmob = false;
    bool check1 = false;
    bool check2 = false;

    static void reflect(Reflect<AdsManagerMainMenu>& r);

    void request_normal_banner();
    void show_normal_banner();
    void hide_normal_banner();
    void request_smart_banner();
    void showsmartbanner();
    void hidebanner();
    void request_Big_banner(const std::string& bannerKey);
    void show_Big_banner();
    void hide_Big_banner();
    void Request_AdmobInterestitial();
    void request_interestitial();
    void show_interestitial();
    void request_rewardvideo();
    void showrewardvideo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onNormalBannerLoaded();
    void onNormalBannerFailed(const std::string& message);
    void onBigBannerFailed(const std::string& message);
    void onInterstitialFailed();
    std::string interstitialId() const;
    AdMob::AdPosition bannerPosition() const;
    AdMob::AdPosition bigBannerPosition() const;
    void subscribeRewardedVideo();
};
