#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Sender.h"

// What the menu, level-selection and ride scenes' ad set-ups share: time runs when the scene starts, and the
// banner comes back when a house ad closes.
class PromoSceneSetup : public MonoBehaviour {
public:
    // The house-ad close handler.
    virtual void OnCrossBtn_loadBanner(const Sender& sender, const EventArgs& args) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The scene's own banner and interstitial set-up.
    virtual void setUpAds() = 0;
    // The mediator shows no native banner (none when there is no mediator).
    static bool noNativeBanner();
    static void hideMediationBanner();

private:
    void onHouseAdClosed(const Sender& sender, const EventArgs& args);
};
