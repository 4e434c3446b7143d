#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AudienceNetwork.h"

#include <memory>
#include <string>

// The Facebook Audience Network interstitial: one ad object, loaded early, its failed loads retried
// with the custom, the plain and the "all" identifier of the chosen set.
class AdsFBInterstitialController : public MonoBehaviour {
public:
    static inline Ref<AdsFBInterstitialController> instance;

    std::unique_ptr<AudienceNetwork::InterstitialAd> interstitialAd;
    bool isLoaded = false;
    bool check1 = false;
    bool check2 = false;
    // 0 general identifiers, 1 exit identifiers, 2 panel identifiers.
    int fb_idSelector = 0;
    std::string interID;

    static void reflect(Reflect<AdsFBInterstitialController>& r);

    void loadinterstitial();
    void LoadInterstitial();
    void ShowInterstitial();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string identifier() const;
    void onLoaded();
    void onFailed(const std::string& error);
};
