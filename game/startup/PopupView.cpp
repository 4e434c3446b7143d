/*
 * Carries the start-up scene from the promotion dialog to the next ad. The answer arrives through
 * a static event that the component listens to only while enabled; it clears the panels and
 * schedules cross. That method either loads the house ad scene and freezes time, or hands control
 * to Corvaniclocal. The time scale is shared with the whole game, so a path that sets it to zero
 * relies on a later one, such as OnCrossClick, to restore it.
 */
#include "game/startup/PopupView.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/startup/Corvaniclocal.h"
#include "game/startup/NativeDialog.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/android/AndroidDialog.h"
#include "platform/android/UrlOpener.h"

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;

namespace {

// The instance pointer is static, so it needs an explicit reset to null; destroying a component
// would not clear it.
const ClassState::Registrar reset{[] { PopupView::PopupView_ins = nullptr; }};

void hide(const Ref<GameObject>& object) {
    if (object) object->setActive(false);
}

bool houseImageReady() { return FuLLInster_ImageSaver::instance && FuLLInster_ImageSaver::instance->is_firstAvailable; }

}  // namespace

// The texts are lookup names: invoke asks for "cross" by string, so renaming it here alone would
// break the delayed calls.
void PopupView::reflect(Reflect<PopupView>& r) {
    r.method("OnDialogPopUp", &PopupView::OnDialogPopUp)
        .method("crossShow", &PopupView::crossShow)
        .method("cross", &PopupView::cross)
        .method("FullScreenAd", &PopupView::FullScreenAd)
        .method("HomeAd", &PopupView::HomeAd)
        .method("OnImageClick", &PopupView::OnImageClick)
        .method("OnCrossClick", &PopupView::OnCrossClick);
}

void PopupView::Start() {
    PopupView_ins = this;
    Debug::log("Native Start");
}

void PopupView::OnEnable() {
    Debug::log("Native Enabled");
    AndroidDialog::onDialogPopupComplete.subscribe(this, &PopupView::OnDialogPopupComplete);
}

// Mirrors OnEnable with the same object and method, so the static event keeps no subscription to a
// disabled component.
void PopupView::OnDisable() {
    AndroidDialog::onDialogPopupComplete.unsubscribe(this, &PopupView::OnDialogPopupComplete);
}

void PopupView::OnDialogPopUp() {
    // One flag selects both the game name and the link, so the text and the page it opens belong
    // to the same game.
    const bool local = CorvaneAds::NativeLocalFlag;
    const std::string message =
        AdIDs::NativeBodyText + " " + (local ? AdIDs::LocalNativeGameName : AdIDs::NativeGameName);
    NativeDialog dialog(AdIDs::NativeTitle, message);
    dialog.SetUrlString(UrlOpener::storeDetailsPage(local ? AdIDs::LocalNativeURL : AdIDs::NativeURL));
    dialog.init();
}

void PopupView::OnDialogPopupComplete(MessageState state) {
    // Other states change nothing; OK and Cancel both continue start-up along the same path.
    if (state != MessageState::OK && state != MessageState::Cancel) return;
    Debug::log(state == MessageState::OK ? "OK button pressed" : "Cancel button pressed");
    if (Corvaniclocal* startup = Corvaniclocal::Corvaniclocal_ins.get()) {
        hide(startup->NativePopup);
        hide(startup->panelhomead);
    }
    Time::setTimeScale(1.0f);
    invoke("cross", 1.0f);
}

void PopupView::crossShow() { invoke("cross", 2.0f); }

void PopupView::cross() {
    Corvaniclocal* startup = Corvaniclocal::Corvaniclocal_ins.get();
    // The house ad needs both the flag and a first saved image. This branch does not use startup,
    // which is why the null check comes only after it.
    if (CorvaneAds::AD_FullScreenHomeFlag && houseImageReady()) {
        Time::setTimeScale(1.0f);
        Corvaniclocal::admanagercreated = false;
        FullInster_ImageController::isLoadingScene = true;
        FullScreenAd();
        // Time stops only after the scene load has been requested; the early return keeps the
        // StartApp and native panel path from running as well.
        Time::setTimeScale(0.0f);
        return;
    }
    Time::setTimeScale(1.0f);
    if (!startup) return;
    if (!CorvaneAds::AD_DisableStartApp) {
        startup->ShowStartApp();
    } else {
        Corvaniclocal::ShowstartAppFlag = "no";
        startup->laodfbantivead();
    }
}

void PopupView::FullScreenAd() {
    AnalyticsEvent::send("ADShow fullscreen");
    // Additive loading keeps the current scene, and this component in it, alive beneath the ad.
    SceneManager::loadScene(fullScreenHouseAdBuildIndex, LoadSceneMode::Additive);
}

void PopupView::HomeAd() {
    FullScreenAd();
    Debug::log(" homead true");
    Time::setTimeScale(0.0f);
}

void PopupView::OnImageClick() { Application::openURL("market://details?id=" + AdIDs::NativeURL); }

void PopupView::OnCrossClick() {
    Corvaniclocal::fourthcheck = true;
    // Undoes the freeze that cross or HomeAd applied when the ad opened.
    Time::setTimeScale(1.0f);
}

STUNTLINE_COMPONENT(PopupView);
