#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AudienceNetwork.h"

#include <memory>
#include <string>

// The Facebook Audience Network rewarded video, with the same three-identifier retry as the interstitial.
class AdsFB_RewardVideoController : public MonoBehaviour {
public:
    static inline Ref<AdsFB_RewardVideoController> instance;

    std::unique_ptr<AudienceNetwork::RewardedVideoAd> rewardedVideoAd;
    bool isLoaded = false;
    bool check1 = false;
    bool check2 = false;
    std::string interID;

    static void reflect(Reflect<AdsFB_RewardVideoController>& r);

    void loadrewardedvideo();
    void ShowRewardedVideo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string identifier() const;
    void onFailed(const std::string& error);

    // The video on screen stays until it has closed and paid out, even when the next one is loading.
    std::unique_ptr<AudienceNetwork::RewardedVideoAd> shownVideo;
};
