#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Unity Ads banner placement. The mediator's banner walk never reaches it; it runs when called.
class UnityBanner : public MonoBehaviour {
public:
    static inline Ref<UnityBanner> BannerAds_ins;

    bool unitybannershow = false;

    static void reflect(Reflect<UnityBanner>& r);

    void LoadBanner();
    void ShowUnityBanner();
    void HideBanner();

protected:
    void Start() override;

private:
    Routine showWhenReady();
};
