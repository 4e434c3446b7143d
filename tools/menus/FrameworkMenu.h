#pragma once
#include "tools/menus/MenuUi.h"

// The framework flow's "MainMenu": main menu, characters, worlds and their level grids, controls, loading,
// store, credits, quit prompt and free coins, each a panel that slides by its menu tween.
class FrameworkMenu {
public:
    static YAML::Node build();

private:
    struct World {
        const char* button;
        const char* menu;
        const char* tween;
        const char* back;
        const char* prefix;
        const char* title;
        const char* colour;
        bool playable;  // the world has level scenes to ride
    };
    static const World worlds[4];

    static SceneNode panel(const std::string& name, const MenuUi::Children& children,
                           const MenuUi::Components& components = {}, const std::string& colour = "#14283C");
    static SceneNode sounds();
    static SceneNode tweenHolder();
    static SceneNode stage();
    static SceneNode characters();
    static SceneNode mainMenu();
    static SceneNode playerSelection();
    static MenuUi::Children playerPopUps();
    static SceneNode worldMenu();
    static SceneNode levelButton(const World& world);
    static SceneNode levelMenu(const World& world);
    static SceneNode videoUnlock();
    static SceneNode controllerSelection();
    static SceneNode store();
    static SceneNode storePopUp();
    static SceneNode credits();
    static SceneNode exitMenu();
    static SceneNode freeCoins();
    static SceneNode loading();
    static SceneNode totalCurrency();
    static SceneNode settings();
};
