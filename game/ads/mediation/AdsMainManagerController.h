#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The mediator of interstitials, rewarded videos and banners. Only the start-up's calls exist so far; they log.
class AdsMainManagerController : public MonoBehaviour {
public:
    static inline Ref<AdsMainManagerController> instance;

    static void reflect(Reflect<AdsMainManagerController>& r);

    void Load_Splash_Ad();

protected:
    void Awake() override;
};
