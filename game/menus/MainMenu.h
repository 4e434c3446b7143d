#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/base/Kiv.h"
#include "game/menus/MenuStates.h"

class PlayerSelectionMenu;

// The framework main menu: each of its buttons slides it out and brings in a sub-menu, recording where
// the player is for the way back.
class MainMenu : public Kiv {
public:
    Ref<GameObject> PlayerSelection;
    Ref<GameObject> Credit;
    Ref<GameObject> ExitMenu;
    Ref<GameObject> Store;
    Ref<GameObject> FreeCoinObj;
    Ref<PlayerSelectionMenu> PlayerSelectionScript;

    static void reflect(Reflect<MainMenu>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;

protected:
    void OnEnable() override;

private:
    static void open(MenuStates state, const Ref<GameObject>& menu, const char* menuTween);
};
