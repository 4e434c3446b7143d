#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The AdMob menu ad manager. Only the calls the start-up makes exist so far; they log.
class AdsManagerMainMenu : public MonoBehaviour {
public:
    static inline Ref<AdsManagerMainMenu> instance;

    static void reflect(Reflect<AdsManagerMainMenu>& r);

    void Request_AdmobInterestitial();
    void hidebanner();

protected:
    void Awake() override;
};
