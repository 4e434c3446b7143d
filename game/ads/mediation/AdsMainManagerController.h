#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The mediator of interstitials, rewarded videos and banners. It answers the start-up's and the ad call
// helper's calls by logging them.
class AdsMainManagerController : public MonoBehaviour {
public:
    enum class AdType { SELECTION = 0, GP = 1, EXIT = 2 };

    static inline Ref<AdsMainManagerController> instance;

    static void reflect(Reflect<AdsMainManagerController>& r);

    void Load_Splash_Ad();
    void Load_Instertitial();
    void Load_Instertitial_Selection_Ad();
    void Load_Instertitial_GP_Ad();
    void Load_Banner_Ad();

protected:
    void Awake() override;
};
