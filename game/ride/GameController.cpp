/*
 * Sets up a ride scene and reacts to its respawn and completion events. Awake collects the tagged
 * track objects, creates whichever of the sound service, the HUD and the rider the scene lacks,
 * and stores the scene's name, from which Start chooses an ambient loop. Between OnEnable and
 * OnDisable the controller listens to KivEvents: a respawn re-arms the track, and completion
 * silences the loop and halts the bike in two stages.
 */
#include "game/ride/GameController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/KivEvents.h"
#include "game/base/KivHelper.h"
#include "game/ride/INGameUI.h"
#include "game/ride/SoundController.h"
#include "game/ride/bikeController.h"

namespace {

constexpr float stopDelay = 1.0f;

const ClassState::Registrar reset{[] {
    GameController::Static = nullptr;
    GameController::isGameEnd = false;
}};

std::vector<Ref<GameObject>> withTag(const std::string& tag) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* o : GameObject::findGameObjectsWithTag(tag)) found.emplace_back(o);
    return found;
}

struct Ambient {
    const char* keyword;
    const char* loop;
};
constexpr Ambient ambients[] = {{"Airport", "AirportLevel"}, {"Forest", "ForestLevel"}, {"Water", "WaterLevel"}};

// The first keyword found decides, so a name with several plays one loop.
const char* ambientLoopFor(const std::string& levelName) {
    // The order of the table decides, not the order within the name: a level called WaterForest
    // gets ForestLevel, because Forest is tested before Water. The match is case-sensitive.
    for (const Ambient& a : ambients)
        if (levelName.find(a.keyword) != std::string::npos) return a.loop;
    return nullptr;
}

}  // namespace

void GameController::reflect(Reflect<GameController>& r) {
    r.inherit<Kiv>()
        .field("SoundControllerprefab", &GameController::SoundControllerprefab)
        .field("UiPrefab", &GameController::UiPrefab)
        .field("Playersprefab", &GameController::Playersprefab)
        .field("Player", &GameController::Player)
        .field("StartPoint", &GameController::StartPoint)
        .field("LevelName", &GameController::LevelName)
        .field("FallDownCollider", &GameController::FallDownCollider)
        .field("Obstacles", &GameController::Obstacles);
}

void GameController::Awake() {
    // This has to come before spawnPlayer, which takes its position from the StartPoint found
    // here.
    collectTrack();
    for (auto& fall : FallDownCollider) {
        fall->setActive(true);
        if (auto* collider = fall->getComponent<Collider>()) {
            // The trigger flag is set only here; armTrack later just reactivates the objects and
            // re-enables their colliders.
            collider->setIsTrigger(true);
            collider->setEnabled(true);
        }
    }
    Time::setTimeScale(1.0f);
    isGameEnd = false;
    provideServices();
    spawnPlayer();
    // The scene's name replaces whatever value the field was given, and Start relies on it being
    // set by then.
    LevelName = SceneManager::getActiveScene().name();
}

void GameController::collectTrack() {
    FallDownCollider = withTag("FallDownCollider");
    Obstacles = withTag("Obstacle");
    if (GameObject* start = GameObject::findWithTag("StartSpawnPoint")) StartPoint = &start->transform();
}

void GameController::provideServices() {
    // A service already present in the scene is kept, so the prefab does not add a second one.
    if (!findObjectOfType<SoundController>() && SoundControllerprefab) instantiate(*SoundControllerprefab);
    if (!findObjectOfType<INGameUI>() && UiPrefab) instantiate(*UiPrefab);
}

void GameController::spawnPlayer() {
    // A rider already placed in the scene takes precedence over the one chosen in PlayerIndex.
    Player = GameObject::findWithTag("Player");
    if (Player) return;
    const int index = PlayerPrefs::getInt("PlayerIndex");
    // The range is tested before the list is indexed, so a stored index that no longer fits the
    // list ends in a logged error and a scene without a rider.
    if (index < 0 || index >= static_cast<int>(Playersprefab.size()) || !Playersprefab[index]) {
        Debug::logError("GameController: no rider template for PlayerIndex " + std::to_string(index));
        return;
    }
    if (!StartPoint) {
        Debug::logError("GameController: the scene has no object tagged StartSpawnPoint");
        return;
    }
    const GameObject& rider = *Playersprefab[index];
    // The position comes from the start point but the rotation from the template, so turning the
    // start point does not turn the rider.
    Player = instantiate(rider, StartPoint->position(), rider.transform().rotation());
}

void GameController::OnEnable() {
    KivEvents::OnPlayerRespawn.subscribe(this, &GameController::onPlayerRespawn);
    KivEvents::OnGameComplete.subscribe(this, &GameController::onGameComplete);
    Static = this;
    Kiv::OnEnable();
}

void GameController::OnDisable() {
    // Each subscription made in OnEnable is undone here, so the events do not call a disabled
    // controller.
    KivEvents::OnPlayerRespawn.unsubscribe(this, &GameController::onPlayerRespawn);
    KivEvents::OnGameComplete.unsubscribe(this, &GameController::onGameComplete);
    Kiv::OnDisable();
}

void GameController::Start() {
    // A level name without a known keyword plays no loop.
    if (const char* loop = ambientLoopFor(LevelName)) PlayLoopSpound(loop);
}

void GameController::armTrack() {
    for (auto& fall : FallDownCollider) {
        if (!fall) continue;
        fall->setActive(true);
        if (auto* collider = fall->getComponent<Collider>()) collider->setEnabled(true);
    }
    // Obstacles are re-armed only on a respawn; Awake collects them but leaves their state as the
    // scene has it.
    for (auto& obstacle : Obstacles) {
        if (!obstacle) continue;
        obstacle->setActive(true);
        if (auto* collider = obstacle->getComponent<Collider>()) collider->setEnabled(true);
    }
}

void GameController::onGameComplete(const Sender&, const EventArgs&) {
    Debug::log("Done");
    KivEvents::raise(KivEvents::KivActionCall, "StopLoopSound");
    // Disabling the controller script ends its updates at once, while the rigidbody keeps its
    // speed until stopPlayer runs a second later.
    if (Player)
        if (auto* bike = Player->getComponent<bikeController>()) bike->setEnabled(false);
    startCoroutine(KivHelper::waitThenCallback(stopDelay, [this] { stopPlayer(); }));
}

void GameController::stopPlayer() {
    // The rider is checked again because it may have been removed during the delay.
    if (!Player) return;
    if (auto* body = Player->getComponent<Rigidbody>()) body->setVelocity(Vectors::zero);
}

STUNTLINE_COMPONENT(GameController);
