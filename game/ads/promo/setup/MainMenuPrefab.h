#pragma once
#include "game/ads/promo/setup/PromoSceneSetup.h"

// The main menu's ad set-up: the native ads may start, the big banner goes, the mediation banner comes up,
// and every visit after the first asks for the selection interstitial.
class MainMenuPrefab : public PromoSceneSetup {
public:
    // No scene with an ad set-up has started yet in this process.
    static inline bool mainmenufirst = true;

    static void reflect(Reflect<MainMenuPrefab>& r);

    void OnCrossBtn_loadBanner(const Sender& sender, const EventArgs& args) override;

protected:
    void setUpAds() override;
};
