/*
 * Loads and unloads scenes around the frame loop. A request becomes a Load in loads_, build reads
 * it into a dormant scene, and a later beginFrame activates it, which wakes its objects; unloads
 * wait in unloads_ until endFrame. An immediate load is read at once outside a frame and at the
 * frame's end inside one, while an async load first counts its progress up. beginFrame and
 * endFrame must be called in pairs, because inFrame_ decides between those cases.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
constexpr float progressPerFrame = 0.3f;
constexpr float loadedProgress = AsyncOperation::loadedProgress;
}  // namespace

// The kept-alive scene stays out of loaded_, so lookups by name, Single loads and unloads pass it
// by.
Scenes::Scenes() : keptAlive_(std::make_unique<Scene>(0, "DontDestroyOnLoad", "", -1)) {
    keptAlive_->loaded_ = true;
    // The world always has an active scene; code-built test scenes live here.
    loaded_.push_back(std::make_unique<Scene>(nextHandle_++, "Untitled", "", -1));
    loaded_.back()->loaded_ = true;
    active_ = loaded_.back().get();
}

Scenes::~Scenes() = default;

bool Scenes::resolve(const std::string& name, int& index, std::string& path) const {
    index = profile_.indexOf(name);
    if (index < 0) return false;
    path = profile_.scenes[static_cast<size_t>(index)].path;
    return true;
}

void Scenes::setProfile(BuildProfile profile) {
    profile_ = std::move(profile);
    for (const BuildProfile::Layer& layer : profile_.layers) LayerMask::define(layer.index, layer.name);
}

bool Scenes::loadScene(const std::string& name, LoadSceneMode mode) {
    int index = 0;
    std::string path;
    if (!resolve(name, index, path)) {
        fail(name,
             "Scene '" + name + "' couldn't be loaded because it is not in the build profile '" + profile_.name + "'");
        return false;
    }
    return request(index, name, path, mode, true) != nullptr;
}

bool Scenes::loadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(profile_.scenes.size())) {
        fail(std::to_string(buildIndex), "Scene with build index " + std::to_string(buildIndex) +
                                             " couldn't be loaded because it is not in the build profile '" +
                                             profile_.name + "'");
        return false;
    }
    return loadScene(profile_.scenes[static_cast<size_t>(buildIndex)].name, mode);
}

bool Scenes::loadSceneFile(const std::string& path, LoadSceneMode mode) {
    // From 'levels/Menu.scene.txt' this takes 'Menu.scene.txt', and the next line cuts it to
    // 'Menu'. Without a slash, npos + 1 wraps to 0 and keeps the whole string.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // The index -1 marks a scene outside the build profile, which is not consulted here.
    return request(-1, name, path, mode, true) != nullptr;
}

std::shared_ptr<AsyncOperation> Scenes::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = 0;
    std::string path;
    if (!resolve(name, index, path)) {
        fail(name,
             "Scene '" + name + "' couldn't be loaded because it is not in the build profile '" + profile_.name + "'");
        return nullptr;
    }
    return request(index, name, path, mode, false);
}

std::shared_ptr<AsyncOperation> Scenes::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(profile_.scenes.size())) {
        fail(std::to_string(buildIndex), "Scene with build index " + std::to_string(buildIndex) +
                                             " couldn't be loaded because it is not in the build profile '" +
                                             profile_.name + "'");
        return nullptr;
    }
    return loadSceneAsync(profile_.scenes[static_cast<size_t>(buildIndex)].name, mode);
}

// Returns null only when an immediate load is read here and fails. Inside a frame loadScene
// therefore reports true before the file is read, and a later failure shows only through the log
// and loadFailed.
std::shared_ptr<AsyncOperation> Scenes::request(int buildIndex, const std::string& name, const std::string& path,
                                                LoadSceneMode mode, bool immediate) {
    Load load{std::make_shared<AsyncOperation>(), std::make_unique<Scene>(nextHandle_++, name, path, buildIndex), mode};
    // A load asked for by the frame's code is read once that code has run, not inside a click handler.
    if (immediate && inFrame_)
        load.buildAtEndOfFrame = true;
    else if (immediate && !build(load))
        return nullptr;
    auto operation = load.operation;
    loads_.push_back(std::move(load));
    return operation;
}

bool Scenes::build(Load& load) {
    std::string error;
    if (!builder_) error = "no scene reader is installed";
    if (error.empty() && builder_(*load.scene, error)) {
        load.built = true;
        load.operation->progress_ = loadedProgress;
        return true;
    }
    // The reader may have made some objects before it failed; they point to a scene that goes away
    // with the load, so they are destroyed first.
    Runtime::current().destroySceneObjects(*load.scene);
    load.operation->done_ = true;
    fail(load.scene->name(), "Scene '" + load.scene->name() + "' couldn't be loaded: " + error);
    return false;
}

void Scenes::fail(const std::string& name, const std::string& error) {
    Debug::logError(error);
    loadFailed.raise(name, error);
}

void Scenes::beginFrame() {
    inFrame_ = true;
    // Loads requested while this runs (from Awake, say) wait for the next frame, after these.
    auto pending = std::move(loads_);
    loads_.clear();
    std::vector<Load> waiting;
    for (Load& load : pending) {
        // A load whose build failed in endFrame is done already and is dropped here.
        if (load.operation->done_) continue;
        if (!load.built) {
            load.operation->progress_ = std::min(loadedProgress, load.operation->progress_ + progressPerFrame);
            // The margin allows for rounding in the float sums. A load built here goes back to the
            // waiting list, so it activates in the next frame at the earliest.
            if (load.operation->progress_ >= loadedProgress - 1e-4f && !build(load)) continue;
        } else if (load.operation->allowSceneActivation) {
            // Until allowSceneActivation is set, a built load stays in the list with its objects
            // dormant.
            activate(load);
            continue;
        }
        waiting.push_back(std::move(load));
    }
    for (Load& load : loads_) waiting.push_back(std::move(load));
    loads_ = std::move(waiting);
}

void Scenes::activate(Load& load) {
    Runtime& runtime = Runtime::current();
    if (load.mode == LoadSceneMode::Single) {
        // Objects made by an OnDestroy while the old scenes go belong to the scene coming in.
        active_ = load.scene.get();
        for (auto& scene : loaded_) runtime.destroySceneObjects(*scene);
        // Raised before loaded_ is cleared, since that frees the scenes the handlers are given.
        for (auto& scene : loaded_) sceneUnloaded.raise(*scene);
        loaded_.clear();
        runtime.levelLoaded();
    }
    // Taken before the move below empties load.scene; the Scene itself keeps its address.
    Scene& scene = *load.scene;
    scene.loaded_ = true;
    loaded_.push_back(std::move(load.scene));
    if (load.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
    // By now the scene counts as loaded, its operation is done and a Single load is active, so
    // waking objects see the finished state. sceneLoaded follows their Awake but precedes their
    // Start, which Runtime::step runs after beginFrame.
    for (GameObject* root : scene.rootObjects()) runtime.bringToLife(*root);
    sceneLoaded.raise(scene, load.mode);
}

std::shared_ptr<AsyncOperation> Scenes::unloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    Scene* scene = sceneByName(name);
    // Unloads already queued count as gone, and one scene has to remain. With three loaded and one
    // queued, another is accepted (3 < 3 is false); with two queued it is refused (3 < 4).
    if (!scene || loaded_.size() < 2 + unloads_.size()) {
        Debug::logError("Unloading the scene '" + name +
                        "' is not possible: " + (scene ? "it is the last loaded scene" : "it is not loaded"));
        operation->done_ = true;
        return operation;
    }
    unloads_.push_back({operation, scene});
    return operation;
}

void Scenes::endFrame() {
    // Unloads raise events whose handlers may ask for more; those wait for the next frame.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (const Unload& u : unloads) {
        // The scene may have gone since the request; the operation completes either way.
        if (isLoaded(*u.scene)) unload(*u.scene);
        u.operation->progress_ = 1.0f;
        u.operation->done_ = true;
    }
    inFrame_ = false;
    // Indexed and built out of the list: a failed build's handlers may ask for more loads, read at once.
    for (size_t i = 0; i < loads_.size(); ++i) {
        if (!loads_[i].buildAtEndOfFrame || loads_[i].built || loads_[i].operation->done_) continue;
        Load load = std::move(loads_[i]);
        build(load);
        // Put back even after a failure: its operation is done, so the next beginFrame drops it.
        loads_[i] = std::move(load);
    }
}

bool Scenes::isLoaded(const Scene& scene) const {
    return std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
}

void Scenes::unload(Scene& scene) {
    Runtime::current().destroySceneObjects(scene);
    scene.loaded_ = false;
    sceneUnloaded.raise(scene);
    // Noted before the erase frees the scene. The count check in unloadSceneAsync leaves another
    // scene for front().
    const bool wasActive = active_ == &scene;
    std::erase_if(loaded_, [&](const auto& s) { return s.get() == &scene; });
    if (wasActive) active_ = loaded_.front().get();
}

bool Scenes::setActiveScene(Scene& scene) {
    // Refuses a scene that is still loading and the kept-alive one, as neither is in loaded_.
    if (!isLoaded(scene)) return false;
    active_ = &scene;
    return true;
}

Scene* Scenes::sceneByName(const std::string& name) const {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == name; });
    return it == loaded_.end() ? nullptr : it->get();
}

Scene* Scenes::sceneAt(int index) const {
    return index >= 0 && index < sceneCount() ? loaded_[static_cast<size_t>(index)].get() : nullptr;
}
