#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] {
    AdsManagerMainMenu::instance = nullptr;
    AdsManagerMainMenu::big_bannerView.reset();
}};
}  // namespace

void AdsManagerMainMenu::reflect(Reflect<AdsManagerMainMenu>& r) {
    r.method("Request_AdmobInterestitial", &AdsManagerMainMenu::Request_AdmobInterestitial)
        .method("hidebanner", &AdsManagerMainMenu::hidebanner)
        .method("request_smart_banner", &AdsManagerMainMenu::request_smart_banner)
        .method("hide_Big_banner", &AdsManagerMainMenu::hide_Big_banner);
}

void AdsManagerMainMenu::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsManagerMainMenu::Request_AdmobInterestitial() { Debug::log("AdsManagerMainMenu: Request_AdmobInterestitial"); }

void AdsManagerMainMenu::hidebanner() { Debug::log("AdsManagerMainMenu: hidebanner"); }
void AdsManagerMainMenu::request_smart_banner() { Debug::log("AdsManagerMainMenu: request_smart_banner"); }
void AdsManagerMainMenu::hide_Big_banner() { Debug::log("AdsManagerMainMenu: hide_Big_banner"); }

STUNTLINE_COMPONENT(AdsManagerMainMenu);
