#include "game/ads/mediation/adapters/UnityBanner.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/mediation/adapters/AdsMediatorLink.h"
#include "platform/ads/UnityAds.h"

namespace {

const ClassState::Registrar reset{[] { UnityBanner::BannerAds_ins = nullptr; }};

const std::string bannerPlacement = "banner";
constexpr float readyPoll = 0.5f;

void setShownAtMediator(bool shown) {
    if (AdsMediatorLink* mediator = AdsMediatorLink::live()) mediator->is_unitybanner = shown;
}

}  // namespace

void UnityBanner::reflect(Reflect<UnityBanner>& r) {
    r.method("LoadBanner", &UnityBanner::LoadBanner)
        .method("ShowUnityBanner", &UnityBanner::ShowUnityBanner)
        .method("HideBanner", &UnityBanner::HideBanner);
}

void UnityBanner::Start() {
    unitybannershow = false;
    BannerAds_ins = this;
    UnityAds::initialize(ZemAdSdk::AdIDs::UnityAdID, false);
}

void UnityBanner::LoadBanner() {
    UnityAds::Banner::load(
        bannerPlacement, *this, [] { Debug::log("unityBannerLoad"); },
        [](const std::string&) {
            Debug::log("unityBannerLoad error");
            setShownAtMediator(false);
        });
}

void UnityBanner::ShowUnityBanner() {
    unitybannershow = true;
    startCoroutine(showWhenReady());
}

Routine UnityBanner::showWhenReady() {
    while (!UnityAds::isReady(bannerPlacement)) co_await WaitForSeconds{readyPoll};
    UnityAds::Banner::show(
        bannerPlacement, *this,
        [] {
            Debug::log("unityBannerShow");
            setShownAtMediator(true);
        },
        [] { Debug::log("unityBannerhide"); });
}

void UnityBanner::HideBanner() {
    unitybannershow = false;
    UnityAds::Banner::hide();
}

STUNTLINE_COMPONENT(UnityBanner);
