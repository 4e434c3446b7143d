/*
 * On Awake, logs the scene's gameid and stores it, replacing the value held before.
 */
#include "game/progress/GameId.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/progress/PlayerProgress.h"

void GameId::reflect(Reflect<GameId>& r) { r.field("gameid", &GameId::gameid); }

void GameId::Awake() {
    Debug::log(gameid);
    PlayerProgress::GameId.set(gameid);
}

STUNTLINE_COMPONENT(GameId);
