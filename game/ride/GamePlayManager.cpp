#include "game/ride/GamePlayManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

constexpr float resumedVolume = 0.6f;
constexpr float completedDelay = 2.0f;
constexpr float nextSceneDelay = 0.02f;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void GamePlayManager::reflect(Reflect<GamePlayManager>& r) {
    r.field("pausePannal", &GamePlayManager::pausePannal)
        .field("completepanal", &GamePlayManager::completepanal)
        .field("failPanal", &GamePlayManager::failPanal)
        .field("controls", &GamePlayManager::controls)
        .field("cinmaCam", &GamePlayManager::cinmaCam)
        .method("startGame", &GamePlayManager::startGame)
        .method("Pause", &GamePlayManager::Pause)
        .method("res", &GamePlayManager::res)
        .method("resume", &GamePlayManager::resume)
        .method("Restart", &GamePlayManager::Restart)
        .method("Home", &GamePlayManager::Home)
        .method("Next", &GamePlayManager::Next)
        .method("nextScene", &GamePlayManager::nextScene)
        .method("levelFailed", &GamePlayManager::levelFailed)
        .method("levelCompleted", &GamePlayManager::levelCompleted)
        .method("Completed", &GamePlayManager::Completed);
}

void GamePlayManager::startGame() {
    setActive(cinmaCam, false);
    setActive(controls, true);
}

void GamePlayManager::Pause() {
    setActive(pausePannal, true);
    Time::setTimeScale(0.0f);
    AudioListener::setVolume(0.0f);
}

// The volume comes back at the ride's level, not at what it was before the pause.
void GamePlayManager::resume() {
    setActive(pausePannal, false);
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(resumedVolume);
}

void GamePlayManager::Restart() { SceneManager::loadScene("scene1"); }
void GamePlayManager::Home() { SceneManager::loadScene("MainMenu"); }

void GamePlayManager::Next() {
    Time::setTimeScale(1.0f);
    invoke("nextScene", nextSceneDelay);
}

void GamePlayManager::nextScene() { SceneManager::loadScene("MainMenu"); }
void GamePlayManager::levelFailed() { setActive(failPanal, true); }
void GamePlayManager::levelCompleted() { invoke("Completed", completedDelay); }
void GamePlayManager::Completed() { setActive(completepanal, true); }

STUNTLINE_COMPONENT(GamePlayManager);
