/*
 * Publishes the live component through a static reference in Start and answers each of its three
 * reflected calls with one log line. The reference is null until Start has run, so callers must
 * test it first.
 */
#include "game/rewards/PopupView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] { PopupView::PopupView_ins = nullptr; }};
}  // namespace

void PopupView::reflect(Reflect<PopupView>& r) {
    r.method("OnDialogPopUp", &PopupView::OnDialogPopUp)
        .method("FullScreenAd", &PopupView::FullScreenAd)
        .method("HomeAd", &PopupView::HomeAd);
}

void PopupView::Start() { PopupView_ins = this; }

void PopupView::OnDialogPopUp() { Debug::log("PopupView: OnDialogPopUp"); }

void PopupView::FullScreenAd() { Debug::log("PopupView: FullScreenAd"); }

void PopupView::HomeAd() { Debug::log("PopupView: HomeAd"); }

STUNTLINE_COMPONENT(PopupView);
