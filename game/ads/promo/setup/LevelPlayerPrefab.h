#pragma once
#include "game/ads/promo/setup/PromoSceneSetup.h"

// The level selection's ad set-up: it asks for the in-play interstitial.
class LevelPlayerPrefab : public PromoSceneSetup {
public:
    static void reflect(Reflect<LevelPlayerPrefab>& r);

    void OnCrossBtn_loadBanner(const Sender& sender, const EventArgs& args) override;

protected:
    void setUpAds() override;
};
