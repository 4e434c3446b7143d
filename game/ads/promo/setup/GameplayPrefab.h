#pragma once
#include "game/ads/promo/setup/PromoSceneSetup.h"

// The ride's ad set-up: the panel identifiers for the Facebook interstitial and, on a phone, the AdMob smart
// banner in place of the others.
class GameplayPrefab : public PromoSceneSetup {
public:
    // The Facebook interstitial's panel identifiers.
    static constexpr int panelIdentifiers = 2;

    static void reflect(Reflect<GameplayPrefab>& r);

    void OnCrossBtn_loadBanner(const Sender& sender, const EventArgs& args) override;

protected:
    void setUpAds() override;
};
