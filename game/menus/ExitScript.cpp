#include "game/menus/ExitScript.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"

void ExitScript::reflect(Reflect<ExitScript>& r) { r.inherit<Kiv>().field("TotalCoin", &ExitScript::TotalCoin); }

// The balance steps aside while the prompt is up and comes back when the prompt goes, by NO or by back.
void ExitScript::OnEnable() {
    Kiv::OnEnable();
    KivEvents::OnBackButtonPress.subscribe(this, &ExitScript::onBackButtonPress);
    if (TotalCoin) TotalCoin->setActive(false);
}

void ExitScript::OnDisable() {
    Kiv::OnDisable();
    KivEvents::OnBackButtonPress.unsubscribe(this, &ExitScript::onBackButtonPress);
}

void ExitScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string name = sender.text();
    if (name == "Yes") {
        Application::quit();
    } else if (name == "No") {
        KivEvents::raise(KivEvents::OnBackButtonPress, name);
    } else if (name == "Exit" && TotalCoin) {
        TotalCoin->setActive(false);
    }
}

void ExitScript::onBackButtonPress(const Sender&, const EventArgs&) {
    // The back notification closes the prompt; it also opens it from the main menu, which keeps it hidden.
    if (TotalCoin && Menus::currentMenu != MenuStates::Exit) TotalCoin->setActive(true);
}

STUNTLINE_COMPONENT(ExitScript);
