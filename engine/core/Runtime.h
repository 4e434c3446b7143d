#pragma once
#include "engine/core/Clock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scenes.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

class CloneContext;
class GameObject;
class MonoBehaviour;
class Transform;

// The world and its frame loop: every object, the scenes, the schedulers and the backend modules.
// One runtime is current at a time; starting one puts every class-level field back to its default.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<FixedStepClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // One frame, in the engine's fixed order.
    void step();

    GameObject* createObject(const std::string& name, bool rect = false);
    // For scene readers: an object of `scene` that does not run until the scene is brought to life.
    GameObject* createDormantObject(const std::string& name, bool rect, Scene& scene);
    // A prefab template: outside every scene, never runs.
    GameObject* createAsset(const std::string& name, bool rect = false);
    // Puts a dormant root in the world and wakes its hierarchy.
    void bringToLife(GameObject& root);
    GameObject* instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation);
    // For scene readers: a copy of a prefab that belongs to `scene` (or is a template itself, with none)
    // and does not run until brought to life.
    GameObject* instantiateDormant(const GameObject& original, Scene* scene);
    void destroy(Object& object, float delay);
    void destroyImmediate(Object& object);
    void destroySceneObjects(Scene& scene);
    void dontDestroyOnLoad(GameObject& object);
    std::vector<GameObject*> rootsOf(const Scene& scene) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    Scenes& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    template <class M>
    M* findModule() const {
        const size_t slot = moduleSlot<M>();
        return slot < modulesBySlot_.size() ? static_cast<M*>(modulesBySlot_[slot]) : nullptr;
    }
    // The installed module of type M. Modules are installed where the runtime is set up; asking for one that
    // never was is a fault of that set-up: it is logged and the process stops.
    template <class M>
    M& module() {
        if (M* m = findModule<M>()) return *m;
        moduleMissing(typeid(M).name());
    }
    // Installs a configured module; one of that type already running is kept and the new one dropped.
    template <class M>
    M& addModule(std::unique_ptr<M> module) {
        if (M* existing = findModule<M>()) {
            moduleAlreadyInstalled(typeid(M).name());
            return *existing;
        }
        M& m = *module;
        const size_t slot = moduleSlot<M>();
        if (slot >= modulesBySlot_.size()) modulesBySlot_.resize(slot + 1, nullptr);
        modulesBySlot_[slot] = &m;
        modules_.push_back(std::move(module));
        return m;
    }

    // Headless runs step a fixed clock far faster than the network answers; holding it while modules have
    // work in flight gives them the timeline a windowed run has.
    void setHoldsClockForPendingWork(bool hold) { holdsClockForPendingWork_ = hold; }

    void setApplicationPaused(bool paused);
    void behaviourEnabled(MonoBehaviour& behaviour);
    void behaviourDisabled(MonoBehaviour& behaviour);
    void behaviourDestroyed(MonoBehaviour& behaviour);
    void levelLoaded();

private:
    // Each module type's place in modulesBySlot_, given on first use: finding a module, as every Input or
    // Physics call does, is one index and no hashing.
    template <class M>
    static size_t moduleSlot() {
        static const size_t slot = nextModuleSlot();
        return slot;
    }
    static size_t nextModuleSlot();
    static void moduleAlreadyInstalled(const char* type);
    [[noreturn]] static void moduleMissing(const char* type);
    void advanceTime();
    void runStarts();
    void runFixedSteps();
    template <class Hook>
    void forEachStarted(Hook hook);
    template <class Hook>
    void forEachModule(Hook hook);
    void runDestroys();
    void compactBehaviours();
    GameObject* adopt(std::unique_ptr<GameObject> object);
    struct ClonePair {
        const GameObject* original;
        GameObject* copy;
    };
    GameObject* cloneDormant(const GameObject& original, CloneContext& context, std::vector<ClonePair>& pairs);
    void copyFields(const GameObject& original, CloneContext& context);
    void freeHierarchy(GameObject& root);

    std::unique_ptr<Clock> clock_;
    bool holdsClockForPendingWork_ = false;
    double lastRealtime_ = 0.0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    Scenes scenes_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> modulesBySlot_;
    // Alive behaviours in the order they were enabled; holes are closed at the end of the frame.
    std::vector<MonoBehaviour*> behaviours_;
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<MonoBehaviour>> pendingStarts_;
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};
