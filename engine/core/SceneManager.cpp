/*
 * Forwards scene calls to the Scenes object of the current runtime, so a runtime must exist. A
 * load that returns true or an operation has only been accepted; the scene enters at the start of
 * a later frame.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace {
Scenes& scenes() { return Runtime::current().scenes(); }
}  // namespace

bool SceneManager::loadScene(const std::string& name, LoadSceneMode mode) { return scenes().loadScene(name, mode); }
bool SceneManager::loadScene(int buildIndex, LoadSceneMode mode) { return scenes().loadScene(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return scenes().loadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return scenes().loadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    return scenes().unloadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(int buildIndex) {
    const auto& entries = scenes().profile().scenes;
    // An index outside the profile gives null without a log entry, whereas a known scene that
    // can't be unloaded gives an operation that is already done.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries.size())) return nullptr;
    return scenes().unloadSceneAsync(entries[static_cast<std::size_t>(buildIndex)].name);
}

Scene& SceneManager::getActiveScene() { return scenes().activeScene(); }
bool SceneManager::setActiveScene(Scene& scene) { return scenes().setActiveScene(scene); }
Scene* SceneManager::getSceneByName(const std::string& name) { return scenes().sceneByName(name); }
int SceneManager::sceneCount() { return scenes().sceneCount(); }
// Counts the profile's scenes, loaded or not; sceneCount counts the loaded ones.
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(scenes().profile().scenes.size()); }
