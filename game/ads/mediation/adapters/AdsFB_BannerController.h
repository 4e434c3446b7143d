#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AudienceNetwork.h"

#include <memory>

// The Facebook Audience Network small banner. Its loaded state is the mediator's; here only whether it
// is marked shown.
class AdsFB_BannerController : public MonoBehaviour {
public:
    static inline Ref<AdsFB_BannerController> instance;

    std::unique_ptr<AudienceNetwork::AdView> adView;
    bool is_fb_bannershow = false;

    static void reflect(Reflect<AdsFB_BannerController>& r);

    void LoadBanner();
    void loadbanner();
    void showBanner();
    void DestroyBanner();

protected:
    void Awake() override;
    void Start() override;
};
