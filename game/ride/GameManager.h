#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

#include <vector>

// A light ride controller for framework scenes that only need their player object spawned.
class GameManager : public MonoBehaviour {
public:
    std::vector<Ref<GameObject>> playerPrefabs;
    Ref<GameObject> Player;

    static void reflect(Reflect<GameManager>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void spawnPlayer();
    // Listens to the ride's start and end without acting on them.
    void onGameStart(const Sender&, const EventArgs&) {}
    void onGameEnd(const Sender&, const EventArgs&) {}
};
