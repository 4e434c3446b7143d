/*
 * Opening the screen runs Kiv's own enabling and then stops the engine loop; the buttons load
 * scenes by name.
 */
#include "game/menus/GameOverScript.h"

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

void GameOverScript::reflect(Reflect<GameOverScript>& r) { r.inherit<Kiv>(); }

void GameOverScript::OnEnable() {
    Kiv::OnEnable();
    StopLoopSpound("EngineSound");
}

void GameOverScript::OnDisable() { Kiv::OnDisable(); }

void GameOverScript::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string button = sender.text();
    // Reloading the active scene by name replays whichever level is running; other button names do
    // nothing.
    if (button == "PlayAgain")
        SceneManager::loadScene(SceneManager::getActiveScene().name());
    else if (button == "MainMenu")
        SceneManager::loadScene("MainMenu");
}

STUNTLINE_COMPONENT(GameOverScript);
