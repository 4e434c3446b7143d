#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Facebook Audience Network interstitial adapter. Only the start-up's pre-load exists so far; it logs.
class AdsFBInterstitialController : public MonoBehaviour {
public:
    static inline Ref<AdsFBInterstitialController> instance;

    static void reflect(Reflect<AdsFBInterstitialController>& r);

    void loadinterstitial();

protected:
    void Awake() override;
};
