#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// The game's identifier, stored under "GameId" when the scene wakes; it prefixes the game's own files in the
// streaming assets.
class GameId : public MonoBehaviour {
public:
    std::string gameid;

    static void reflect(Reflect<GameId>& r);

protected:
    void Awake() override;
};
