#pragma once
#include "engine/core/Scenes.h"

// The scene calls as components make them; they act on the current runtime's scenes.
class SceneManager {
public:
    static bool loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);
    // The loaded scene of that build index; none when the index is not in the profile.
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(int buildIndex);
    static Scene& getActiveScene();
    static bool setActiveScene(Scene& scene);
    static Scene* getSceneByName(const std::string& name);
    static int sceneCount();
    static int sceneCountInBuildSettings();
};
