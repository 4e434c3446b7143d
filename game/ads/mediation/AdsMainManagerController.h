#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"

#include <string>

// The mediator: turns a request for an interstitial at a placement, a rewarded video or a banner into calls
// on the networks' adapters, walking the configured order or a round robin, and falls back to house ads
// when no network can show. One for the life of the process.
class AdsMainManagerController : public AdsMediatorLink {
public:
    enum class AdType { SELECTION = 0, GP = 1, EXIT = 2 };
    using Notification = Event<const Sender&, const EventArgs&>;

    static inline Ref<AdsMainManagerController> instance;
    // Raised when a house ad closes.
    static inline Notification crossbtn;
    // Raised when the player has earned a rewarded video's reward.
    static inline Notification videocomplete;

    int total_AdNetwork = 6;
    int count_Network = 0;
    int max_attempt = 0;
    int total_attempt = 12;
    int lastattempt = 0;
    int countlastattempt = 0;
    int lasttotalattempt = 6;
    int ban_attempt = 0;

    static void reflect(Reflect<AdsMainManagerController>& r);

    // Interstitials
    void Load_Instertitial_Selection_Ad();
    void Load_Instertitial_GP_Ad();
    void Load_Instertitial();
    void Load_Splash_Ad();
    static std::string get_adnetworkname(int mp_id, int order);
    bool show_ADnetworks(const std::string& name);
    bool show_netowrkAdmob();
    bool show_netowrkFB();
    bool show_netowrkUnityAd();
    bool show_netowrkChartboostAd();
    bool show_netowrkIronSource();
    bool show_netowrkApplovin();
    void Load_BuitinInstertitial_real();
    std::string Get_Native_Priority(const std::string& tag);
    void raise_fullinster_crossbtn_Event();

    // Rewarded videos
    void loadReward_VideoAd();
    void removeall_rewardevent();
    void give_Reward() override;
    bool show_VideoNetworks(const std::string& name);
    bool show_netowrk_video_Admob();
    bool show_netowrk_video_FB();
    bool show_netowrk_video_UnityAd();
    bool show_netowrk_video_Chartboost();
    bool show_netowrk_video_IronSource();
    bool show_netowrk_video_Applovin();
    void Request_RewardedVideoAd();
    void Load_BuiltinVideo();
    // Whether a request made now would play a video that pays its reward; asks the adapters, loads nothing.
    bool isRewardedVideoReady() const;

    // Banners
    void Load_Banner_Ad();
    bool show_bannerNetworks(const std::string& name);
    bool show_netowrk_banner_Admob();
    bool show_netowrk_banner_FB();
    bool show_netowrk_banner_ApLovin();
    void Load_Buitin_Banner();
    void hide_Banner() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // After a full-screen house ad: the big banner again if it was up on an open dialog panel.
    void showBigBannerAgain();
    enum class Step { Shown, NotReady };

    void requestInterstitial(AdType type);
    bool walkOrder(int mp_id, int passes);
    void roundRobin(AdType type);
    bool roundRobinPass(AdType type);
    bool runSlot(AdType type, int slot);
    bool afterStep(Step step);
    Step slotStep(AdType type, int slot);
    Step facebookSlot();
    Step unitySlot();
    Step admobSlot();
    Step chartboostSlot();
    Step ironSourceSlot();
    Step applovinSlot();
    int cursorSlot() const;

    bool fallbackStartApp();
    bool fallbackGif();
    bool fallbackFullScreen();
    bool stageTriesUsedUp();

    void walkVideoOrder();
    void videoChain();
    void walkBannerOrder();
    void bannerRoundRobin();
    bool bannerShowing() const;
};
