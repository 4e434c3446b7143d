#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/BuildProfile.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class LoadSceneMode { Single, Additive };

// The loaded scenes, the kept-alive scene and the loads in flight. A load builds the scene's objects
// dormant and brings them to life at the start of a later frame.
class Scenes {
public:
    // Builds the objects of `scene` (from scene.path()) without running them; false with a message on failure.
    using Builder = std::function<bool(Scene& scene, std::string& error)>;

    Scenes();
    ~Scenes();

    // Also names the project's layers, as the build's settings do.
    void setProfile(BuildProfile profile);
    const BuildProfile& profile() const { return profile_; }
    void setBuilder(Builder builder) { builder_ = std::move(builder); }

    // Applied at the start of the next frame. False (with an error logged) for an unknown scene or a bad file;
    // asked for during a frame (a button's click), the file is read at the end of that frame and a bad one is
    // reported then, through the log and loadFailed.
    bool loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);
    // Loads a scene file that is not in the build profile (tests, tools).
    bool loadSceneFile(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);

    Scene& activeScene() const { return *active_; }
    Scene* activeScenePointer() const { return active_; }
    bool setActiveScene(Scene& scene);
    Scene* sceneByName(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* sceneAt(int index) const;
    Scene& keptAliveScene() const { return *keptAlive_; }

    // Start of frame: advance loads in flight and apply the completed ones.
    void beginFrame();
    // End of frame: unload the scenes asked for, after the frame's code has stopped touching them.
    void endFrame();

    // Raised once a loaded scene's objects have woken.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    // Raised when a scene asked for cannot be loaded (not in the profile, or a bad file): its name and the error.
    Event<const std::string&, const std::string&> loadFailed;

private:
    struct Load {
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
        LoadSceneMode mode;
        bool built = false;
        bool buildAtEndOfFrame = false;
    };
    std::shared_ptr<AsyncOperation> request(int buildIndex, const std::string& name, const std::string& path,
                                            LoadSceneMode mode, bool immediate);
    bool resolve(const std::string& name, int& index, std::string& path) const;
    bool build(Load& load);
    void activate(Load& load);
    void unload(Scene& scene);
    bool isLoaded(const Scene& scene) const;
    void fail(const std::string& name, const std::string& error);

    BuildProfile profile_;
    Builder builder_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> keptAlive_;
    Scene* active_ = nullptr;
    std::vector<Load> loads_;
    struct Unload {
        std::shared_ptr<AsyncOperation> operation;
        Scene* scene;
    };
    std::vector<Unload> unloads_;
    int nextHandle_ = 1;
    // Between beginFrame and endFrame: the frame's code is running.
    bool inFrame_ = false;
};
