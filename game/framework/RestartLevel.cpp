/*
 * Watches for the R key each frame and loads the active scene again by its name, once per press.
 */
#include "game/framework/RestartLevel.h"

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

void RestartLevel::reflect(Reflect<RestartLevel>&) {}

void RestartLevel::Update() {
    if (Input::getKeyDown(KeyCode::R)) SceneManager::loadScene(SceneManager::getActiveScene().name());
}

STUNTLINE_COMPONENT(RestartLevel);
