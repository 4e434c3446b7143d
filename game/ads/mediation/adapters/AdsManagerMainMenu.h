#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>

// The AdMob menu ad manager: the calls the start-up and the ride scene make, which log.
class AdsManagerMainMenu : public MonoBehaviour {
public:
    static inline Ref<AdsManagerMainMenu> instance;
    // The medium-rectangle banner, none until first requested.
    static inline std::shared_ptr<void> big_bannerView;

    static void reflect(Reflect<AdsManagerMainMenu>& r);

    void Request_AdmobInterestitial();
    void hidebanner();
    void request_smart_banner();
    void hide_Big_banner();

protected:
    void Awake() override;
};
