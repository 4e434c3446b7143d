#include "game/menus/MenuBackButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/base/KivButton.h"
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

// Pop-ups slide away and stay active, so a pop-up is up while the middle of its button is on the screen.
bool onScreen(const KivButton& button) {
    const auto* rect = dynamic_cast<const RectTransform*>(&button.transform());
    if (!rect || !button.gameObject().activeInHierarchy()) return false;
    const RectTransform::Rect r = Canvas::screenRectOf(*rect);
    const float x = r.x + r.width * 0.5f, y = r.y + r.height * 0.5f;
    return x > 0 && y > 0 && x < static_cast<float>(Screen::width()) && y < static_cast<float>(Screen::height());
}

}  // namespace

void MenuBackButton::reflect(Reflect<MenuBackButton>& r) {
    r.inherit<Kiv>()
        .field("popUpCloseButtons", &MenuBackButton::popUpCloseButtons)
        .method("BackPress", &MenuBackButton::BackPress);
}

void MenuBackButton::OnEnable() {
    Kiv::OnEnable();
    KivEvents::OnBackButtonPress.subscribe(this, &MenuBackButton::onBackButtonPress);
}

void MenuBackButton::OnDisable() {
    Kiv::OnDisable();
    KivEvents::OnBackButtonPress.unsubscribe(this, &MenuBackButton::onBackButtonPress);
}

// The key goes through the hub's back notification, so the screens that listen to it hear the key too;
// over a pop-up it closes the pop-up, as its own button does, and the screen under it stays.
void MenuBackButton::Update() {
    if (!Input::getKeyUp(KeyCode::Escape)) return;
    if (KivButton* close = openPopUpsClose()) {
        close->onPointerDown();
        close->onPointerUp();
        return;
    }
    KivEvents::raise(KivEvents::OnBackButtonPress, "Escape");
}

KivButton* MenuBackButton::openPopUpsClose() const {
    for (const Ref<KivButton>& button : popUpCloseButtons)
        if (button && onScreen(*button)) return button.get();
    return nullptr;
}

void MenuBackButton::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string name = sender.text();
    if (std::find(backButtons.begin(), backButtons.end(), name) == backButtons.end()) return;
    Debug::log(name);
    BackPress();
}

// Every row leaves the menus one screen nearer the main menu, and back on the main menu asks to quit, so
// that pressing back again and again always ends at the quit prompt and never swings between two screens.
void MenuBackButton::BackPress() {
    switch (Menus::currentMenu) {
        case MenuStates::mainMenu: KivEvents::raise(KivButton::buttonUp, "Exit"); break;
        case MenuStates::PlaySelections: toMainMenu({"MainMenu", "PlayerSelection"}); break;
        case MenuStates::loading: break;
        case MenuStates::Exit: toMainMenu({"MainMenu", "ExitMenu"}); break;
        case MenuStates::LevelSelection: backFromLevelSelection(); break;
        case MenuStates::ControllerSelection:
            tween({"ControllerSelection", "LevelSelection"});
            Menus::currentMenu = MenuStates::LevelSelection;
            Menus::previousMenu = MenuStates::PlaySelections;
            break;
        case MenuStates::StoreSelection: toMainMenu({"MainMenu", "Store"}); break;
        case MenuStates::CreditMenu: toMainMenu({"MainMenu", "CreditMenu"}); break;
        case MenuStates::FreeCoinsScene: backFromFreeCoins(); break;
        case MenuStates::Airport: backFromWorld("AirportMenu"); break;
        case MenuStates::Jungle: backFromWorld("JungleMenu"); break;
        case MenuStates::Water: backFromWorld("WaterLevelMenu"); break;
        case MenuStates::Sky: backFromWorld("SkyLevelMenu"); break;
    }
}

void MenuBackButton::toMainMenu(std::initializer_list<const char*> menus) {
    tween(menus);
    Menus::currentMenu = MenuStates::mainMenu;
}

void MenuBackButton::backFromLevelSelection() {
    tween({"TotalCurrency"});
    if (Menus::previousMenu == MenuStates::PlaySelections) tween({"PlayerSelection", "LevelSelection"});
    Menus::currentMenu = MenuStates::PlaySelections;
}

void MenuBackButton::backFromFreeCoins() {
    if (Menus::previousMenu == MenuStates::PlaySelections) {
        tween({"PlayerSelection", "FreeCurrency"});
        Menus::currentMenu = MenuStates::PlaySelections;
        Menus::previousMenu = MenuStates::mainMenu;
    } else if (Menus::previousMenu == MenuStates::mainMenu) {
        toMainMenu({"MainMenu", "FreeCurrency"});
    }
}

void MenuBackButton::backFromWorld(const char* worldMenu) {
    if (Menus::previousMenu == MenuStates::LevelSelection) tween({worldMenu, "LevelSelection"});
    Menus::currentMenu = MenuStates::LevelSelection;
    Menus::previousMenu = MenuStates::PlaySelections;
}

STUNTLINE_COMPONENT(MenuBackButton);
