#pragma once
#include "game/menus/MenuStates.h"

// Where the framework menus are: every sub-menu that opens sets both, and the back navigation reads them.
class Menus {
public:
    static inline MenuStates currentMenu = MenuStates::mainMenu;
    static inline MenuStates previousMenu = MenuStates::mainMenu;
};
