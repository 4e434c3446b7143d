/*
 * Copies the run's options into GameMenuManager's static selection, with a default for each one
 * left out; any rider other than "female" gives player 1.
 */
#include "app/stuntline/MenuRideSelection.h"

#include "app/stuntline/RunOptions.h"
#include "game/progress/GameMenuManager.h"

void MenuRideSelection::apply(const RunOptions& options) {
    GameMenuManager::modeNum = options.mode.value_or(1);
    GameMenuManager::levelNum = options.level.value_or(1);
    GameMenuManager::bikenum = options.bike.value_or(0);
    GameMenuManager::player = options.rider == "female" ? 2 : 1;
    GameMenuManager::maleriders = 1;
    GameMenuManager::femaleriders = 1;
}
