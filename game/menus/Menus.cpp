/*
 * Puts both menu positions back to the main menu when the registered reset runs.
 */
#include "game/menus/Menus.h"

#include "engine/core/ClassState.h"

namespace {
const ClassState::Registrar reset{[] {
    Menus::currentMenu = MenuStates::mainMenu;
    Menus::previousMenu = MenuStates::mainMenu;
}};
}  // namespace
