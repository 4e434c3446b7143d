#include "game/ads/mediation/adapters/AdsManagerMainMenu.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Object.h"

namespace {
const ClassState::Registrar reset{[] { AdsManagerMainMenu::instance = nullptr; }};
}  // namespace

void AdsManagerMainMenu::reflect(Reflect<AdsManagerMainMenu>& r) {
    r.method("Request_AdmobInterestitial", &AdsManagerMainMenu::Request_AdmobInterestitial).method("hidebanner", &AdsManagerMainMenu::hidebanner);
}

void AdsManagerMainMenu::Awake() {
    instance = this;
    Object::dontDestroyOnLoad(&gameObject());
}

void AdsManagerMainMenu::Request_AdmobInterestitial() { Debug::log("AdsManagerMainMenu: Request_AdmobInterestitial"); }

void AdsManagerMainMenu::hidebanner() { Debug::log("AdsManagerMainMenu: hidebanner"); }

STUNTLINE_COMPONENT(AdsManagerMainMenu);
