#include "game/ride/GamePlayManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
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

// The ad layer's calls, until it is in.
void hideBigBanner() { Debug::log("AdCallingHelper.HideBigBanner"); }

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
    Debug::log("AdLoadWarning.CallAdWarning(SELECTION)");
    Time::setTimeScale(0.0f);
    AudioListener::setVolume(0.0f);
}

// The volume comes back at the ride's level, not at what it was before the pause.
void GamePlayManager::resume() {
    setActive(pausePannal, false);
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(resumedVolume);
    hideBigBanner();
    Debug::log("AdsManagerMainMenu.request_smart_banner");
}

void GamePlayManager::Restart() {
    SceneManager::loadScene("scene1");
    hideBigBanner();
}

void GamePlayManager::Home() {
    SceneManager::loadScene("MainMenu");
    hideBigBanner();
}

void GamePlayManager::Next() {
    Time::setTimeScale(1.0f);
    invoke("nextScene", nextSceneDelay);
    hideBigBanner();
}

void GamePlayManager::nextScene() { SceneManager::loadScene("MainMenu"); }
void GamePlayManager::levelFailed() { setActive(failPanal, true); }
void GamePlayManager::levelCompleted() { invoke("Completed", completedDelay); }
void GamePlayManager::Completed() { setActive(completepanal, true); }

STUNTLINE_COMPONENT(GamePlayManager);
