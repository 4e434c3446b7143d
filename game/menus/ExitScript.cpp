#include "game/menus/ExitScript.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"

void ExitScript::reflect(Reflect<ExitScript>& r) { r.inherit<Kiv>().field("TotalCoin", &ExitScript::TotalCoin); }

void ExitScript::OnEnable() {
    Kiv::OnEnable();
    if (TotalCoin) TotalCoin->setActive(false);
}

void ExitScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string name = sender.text();
    if (name == "Yes")
        Application::quit();
    else if (name == "No")
        KivEvents::raise(KivEvents::OnBackButtonPress, name);
}

STUNTLINE_COMPONENT(ExitScript);
