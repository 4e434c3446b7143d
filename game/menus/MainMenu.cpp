/*
 * Opens the sub-menu that a pressed main menu button names and records the step in Menus.
 * OnButtonClick maps the button's exact text to a state, a screen and a tween name, and open
 * carries them out. OnEnable also hides the riders of the selection screen, whose updateInfo shows
 * one again.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/menus/PlayerSelectionMenu.h"

void MainMenu::reflect(Reflect<MainMenu>& r) {
    r.inherit<Kiv>()
        .field("PlayerSelection", &MainMenu::PlayerSelection)
        .field("Credit", &MainMenu::Credit)
        .field("ExitMenu", &MainMenu::ExitMenu)
        .field("Store", &MainMenu::Store)
        .field("FreeCoinObj", &MainMenu::FreeCoinObj)
        .field("PlayerSelectionScript", &MainMenu::PlayerSelectionScript);
}

// The selection screen shows its rider only once it opens.
void MainMenu::OnEnable() {
    // This override replaces the base version, so Kiv's own enabling work has to be called.
    Kiv::OnEnable();
    if (!PlayerSelectionScript) return;
    for (const players& entry : PlayerSelectionScript->AllPlayers)
        if (entry.playerObject) entry.playerObject->setActive(false);
}

void MainMenu::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string name = sender.text();
    if (name == "Play")
        open(MenuStates::PlaySelections, PlayerSelection, "PlayerSelection");
    else if (name == "Credit")
        open(MenuStates::CreditMenu, Credit, "CreditMenu");
    else if (name == "Exit")
        open(MenuStates::Exit, ExitMenu, "ExitMenu");
    else if (name == "Store")
        open(MenuStates::StoreSelection, Store, "Store");
    else if (name == "FreeCoins")
        open(MenuStates::FreeCoinsScene, FreeCoinObj, "FreeCurrency");
}

// An open menu that was only slid away is slid back rather than enabled again.
void MainMenu::open(MenuStates state, const Ref<GameObject>& menu, const char* menuTween) {
    // MenuBackButton chooses its tweens by this state, so the tween name passed for a state must
    // match the one it raises there.
    Menus::currentMenu = state;
    // Back from the free coins screen can lead to two places; this value brings it here.
    Menus::previousMenu = MenuStates::mainMenu;
    KivEvents::raise(KivEvents::PlayMenuTween, "MainMenu");
    if (!menu) return;
    if (!menu->activeSelf())
        menu->setActive(true);
    else
        KivEvents::raise(KivEvents::PlayMenuTween, menuTween);
}

STUNTLINE_COMPONENT(MainMenu);
