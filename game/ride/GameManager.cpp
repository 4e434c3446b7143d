/*
 * Gives a framework scene its player when the component is enabled: an object already tagged
 * Player is adopted, otherwise the template picked by the saved PlayerIndex is instantiated.
 */
#include "game/ride/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"

void GameManager::reflect(Reflect<GameManager>& r) {
    r.field("playerPrefabs", &GameManager::playerPrefabs).field("Player", &GameManager::Player);
}

void GameManager::OnEnable() {
    KivEvents::OnGameStart.subscribe(this, &GameManager::onGameStart);
    KivEvents::OnGameEnd.subscribe(this, &GameManager::onGameEnd);
    spawnPlayer();
}

// At the template's own place: these scenes have no start point.
void GameManager::spawnPlayer() {
    Player = GameObject::findWithTag("Player");
    if (Player) return;
    const int index = PlayerPrefs::getInt("PlayerIndex");
    // The saved index knows nothing of this scene's list, so its range and an unset slot are both
    // checked before the dereference. With three templates, index 3 is logged and Player stays
    // null.
    if (index < 0 || index >= static_cast<int>(playerPrefabs.size()) || !playerPrefabs[index]) {
        Debug::logError("GameManager: no rider template for PlayerIndex " + std::to_string(index));
        return;
    }
    Player = instantiate(*playerPrefabs[index]);
}

void GameManager::OnDisable() {
    KivEvents::OnGameStart.unsubscribe(this, &GameManager::onGameStart);
    KivEvents::OnGameEnd.unsubscribe(this, &GameManager::onGameEnd);
}

STUNTLINE_COMPONENT(GameManager);
