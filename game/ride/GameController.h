#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

#include <string>
#include <vector>

// Runs the framework ride scene: arms the track, makes sure the scene has a sound service, a HUD and a
// rider, starts the level's ambient loop, re-arms the track after each respawn and stops the bike at the
// finish.
class GameController : public Kiv {
public:
    static inline Ref<GameController> Static;
    static inline bool isGameEnd = false;

    Ref<GameObject> SoundControllerprefab;
    Ref<GameObject> UiPrefab;
    std::vector<Ref<GameObject>> Playersprefab;
    Ref<GameObject> Player;
    Ref<Transform> StartPoint;
    std::string LevelName;
    std::vector<Ref<GameObject>> FallDownCollider;
    std::vector<Ref<GameObject>> Obstacles;

    static void reflect(Reflect<GameController>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void onPlayerRespawn(const Sender&, const EventArgs&) { armTrack(); }
    void onGameComplete(const Sender&, const EventArgs&);
    void collectTrack();
    void armTrack();
    void provideServices();
    void spawnPlayer();
    void stopPlayer();
};
