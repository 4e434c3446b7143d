#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Facebook Audience Network interstitial adapter: the start-up's pre-load, which logs.
class AdsFBInterstitialController : public MonoBehaviour {
public:
    static inline Ref<AdsFBInterstitialController> instance;

    static void reflect(Reflect<AdsFBInterstitialController>& r);

    void loadinterstitial();

protected:
    void Awake() override;
};
