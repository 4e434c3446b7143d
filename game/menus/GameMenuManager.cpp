/*
 * Registers a reset that returns the whole selection to its defaults; a new selection field needs
 * its line here. CompletePanal pays nothing for the default level 0.
 */
#include "game/menus/GameMenuManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"

namespace {
const ClassState::Registrar reset{[] {
    GameMenuManager::levelNum = 0;
    GameMenuManager::bikenum = 0;
    GameMenuManager::modeNum = 0;
    GameMenuManager::player = 0;
    GameMenuManager::maleriders = 0;
    GameMenuManager::femaleriders = 0;
    GameMenuManager::next = false;
}};
}  // namespace

void GameMenuManager::reflect(Reflect<GameMenuManager>&) {}

STUNTLINE_COMPONENT(GameMenuManager);
