/*
 * Turns a press of the button whose text is exactly "ok" into two PlayMenuTween events, the
 * pop-up's first and the store's second; other presses are ignored.
 */
#include "game/menus/StoreMenuScript.h"

#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"

void StoreMenuScript::reflect(Reflect<StoreMenuScript>& r) {
    r.inherit<Kiv>()
        .field("Mainmenu", &StoreMenuScript::Mainmenu)
        .field("NoCurrenPopUp", &StoreMenuScript::NoCurrenPopUp)
        .field("StoreObj", &StoreMenuScript::StoreObj);
}

void StoreMenuScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    // An empty sender is ruled out before its text is read.
    if (sender.isNone() || sender.text() != "ok") return;
    KivEvents::raise(KivEvents::PlayMenuTween, "InsufficientPopUp");
    KivEvents::raise(KivEvents::PlayMenuTween, "Store");
}

STUNTLINE_COMPONENT(StoreMenuScript);
