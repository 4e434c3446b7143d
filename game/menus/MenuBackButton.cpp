#include "game/menus/MenuBackButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 11> backButtons{
    "PlayerSelectionBack", "CreditsBack", "StoreBack",  "LevelSelectionBack", "ControlSelectionBack", "NoAvailable",
    "WatchVideoBack",      "PortBack",    "ForestBack", "WaterBack",          "SkyLevelBack"};

void tween(std::initializer_list<const char*> menus) {
    for (const char* menu : menus) KivEvents::raise(KivEvents::PlayMenuTween, menu);
}

}  // namespace

void MenuBackButton::reflect(Reflect<MenuBackButton>& r) {
    r.inherit<Kiv>().method("BackPress", &MenuBackButton::BackPress);
}

void MenuBackButton::OnEnable() {
    Kiv::OnEnable();
    KivEvents::OnBackButtonPress.subscribe(this, &MenuBackButton::onBackButtonPress);
}

void MenuBackButton::OnDisable() {
    Kiv::OnDisable();
    KivEvents::OnBackButtonPress.unsubscribe(this, &MenuBackButton::onBackButtonPress);
}

void MenuBackButton::Update() {
    if (Input::getKeyUp(KeyCode::Escape)) BackPress();
}

void MenuBackButton::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string name = sender.text();
    if (std::find(backButtons.begin(), backButtons.end(), name) == backButtons.end()) return;
    Debug::log(name);
    BackPress();
}

void MenuBackButton::BackPress() {
    switch (Menus::currentMenu) {
        case MenuStates::mainMenu: tween({"MainMenu"}); break;
        case MenuStates::PlaySelections: tween({"MainMenu", "PlayerSelection"}); break;
        case MenuStates::loading: break;
        case MenuStates::Exit: tween({"MainMenu", "ExitMenu"}); break;
        case MenuStates::LevelSelection: backFromLevelSelection(); break;
        case MenuStates::ControllerSelection:
            tween({"ControllerSelection", "LevelSelection"});
            Menus::currentMenu = MenuStates::LevelSelection;
            break;
        case MenuStates::StoreSelection: tween({"MainMenu", "Store"}); break;
        case MenuStates::CreditMenu: tween({"MainMenu", "CreditMenu"}); break;
        case MenuStates::FreeCoinsScene: backFromFreeCoins(); break;
        case MenuStates::Airport: backFromWorld("AirportMenu"); break;
        case MenuStates::Jungle: backFromWorld("JungleMenu"); break;
        case MenuStates::Water: backFromWorld("WaterLevelMenu"); break;
        case MenuStates::Sky: backFromWorld("SkyLevelMenu"); break;
    }
}

void MenuBackButton::backFromLevelSelection() {
    tween({"TotalCurrency"});
    if (Menus::previousMenu == MenuStates::PlaySelections) tween({"PlayerSelection", "LevelSelection"});
    Menus::currentMenu = MenuStates::PlaySelections;
}

void MenuBackButton::backFromFreeCoins() {
    if (Menus::previousMenu == MenuStates::PlaySelections)
        tween({"PlayerSelection", "FreeCurrency"});
    else if (Menus::previousMenu == MenuStates::mainMenu)
        tween({"MainMenu", "FreeCurrency"});
}

void MenuBackButton::backFromWorld(const char* worldMenu) {
    if (Menus::previousMenu == MenuStates::LevelSelection) tween({worldMenu, "LevelSelection"});
    Menus::currentMenu = MenuStates::LevelSelection;
    Menus::previousMenu = MenuStates::PlaySelections;
}

STUNTLINE_COMPONENT(MenuBackButton);
