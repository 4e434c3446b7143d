/*
 * Owns the game objects and drives them frame by frame: step reads the clock, lets scenes and
 * modules in, then runs the behaviour hooks, while requested destructions queue up and are carried
 * out at two set points. Behaviours register through behaviourEnabled, which gives them a slot in
 * behaviours_ and, before their first Start, a place in pendingStarts_. Hooks may create, disable
 * or destroy things mid-pass, so the behaviour list is walked by index and closed up only at the
 * end of a frame. Copying works in two stages, objects first and fields second, so that references
 * inside the copied hierarchy can be redirected.
 */
#include "engine/core/Runtime.h"

#include "engine/core/ClassState.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <unordered_set>

namespace {

Runtime* currentRuntime = nullptr;
constexpr double fixedStep = 0.02;
// Float sums of 1/60 land a hair under a multiple of 0.02; count those as reached.
constexpr double stepTolerance = 1e-9;

// __cxa_demangle returns a malloc'ed buffer, so std::free releases it. A name it can't demangle
// comes back as it was.
std::string readableTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : mangled;
}

// Depth first, each parent before its children; freeHierarchy calls the destroy hooks in that
// order.
void collectHierarchy(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectHierarchy(child->gameObject(), out);
}

}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    currentRuntime = this;
    ClassState::resetAll();
    Time::state() = {};
    Debug::resetCounts();
}

Runtime::~Runtime() {
    // The roots are copied out first because destroyImmediate erases from objects_. Modules are
    // cleared after the objects, so that disable and destroy hooks can still call them.
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* root : roots) destroyImmediate(*root);
    objects_.clear();
    routines_.clear();
    modules_.clear();
    ClassState::resetAll();
    // A runtime created later may have taken the place already; it then stays current.
    if (currentRuntime == this) currentRuntime = nullptr;
}

// Needs a runtime to exist; ask exists() where there may be none.
Runtime& Runtime::current() { return *currentRuntime; }
bool Runtime::exists() { return currentRuntime != nullptr; }

void Runtime::step() {
    // Has to come before advanceTime, so that the waiting is over when the frame's time is read.
    if (holdsClockForPendingWork_) forEachModule([](EngineModule& m) { m.awaitPendingWork(); });
    advanceTime();
    scenes_.beginFrame();
    forEachModule([](EngineModule& m) { m.beginFrame(); });
    // The later passes skip behaviours that have not started, so one enabled during Update gets
    // its first hooks in the next frame.
    runStarts();
    runFixedSteps();
    forEachModule([](EngineModule& m) { m.beforeUpdate(); });
    forEachStarted([](MonoBehaviour& b) { b.Update(); });
    routines_.resume(RoutineScheduler::Phase::AfterUpdate);
    invokes_.runDue();
    // What the update pass destroyed is gone before anything is drawn.
    runDestroys();
    forEachStarted([](MonoBehaviour& b) { b.LateUpdate(); });
    forEachModule([](EngineModule& m) { m.render(); });
    // Immediate-mode GUI runs a layout pass and a paint pass.
    forEachStarted([](MonoBehaviour& b) { b.OnGUI(); });
    forEachStarted([](MonoBehaviour& b) { b.OnGUI(); });
    Time::state().inEndOfFrame = true;
    routines_.resume(RoutineScheduler::Phase::EndOfFrame);
    Time::state().inEndOfFrame = false;
    runDestroys();
    scenes_.endFrame();
    forEachModule([](EngineModule& m) { m.endFrame(); });
    // Comes last, since closing holes shifts the slots that the passes above walk by index.
    compactBehaviours();
}

void Runtime::advanceTime() {
    Time::State& t = Time::state();
    const double now = clock_->beginFrame();
    // A clock that steps back counts as no time passed, not as a negative delta.
    t.unscaledDeltaTime = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;
    t.realtime = now;
    t.unscaledTime += t.unscaledDeltaTime;
    // The cap applies before the scale: with a maximum of 0.1 and a timeScale of 2, a 0.5 s hitch
    // gives a deltaTime of 0.2. A timeScale of 0 stops time and the fixed steps while unscaledTime
    // runs on.
    t.deltaTime = std::min<double>(t.unscaledDeltaTime, Time::maximumDeltaTime()) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;
}

void Runtime::moduleAlreadyInstalled(const char* type) {
    Debug::logError("An engine module of type " + readableTypeName(type) +
                    " is already running; install modules first");
}

size_t Runtime::nextModuleSlot() {
    // The counter belongs to the process and not to a runtime, so a module type has the same slot
    // in every runtime.
    static size_t next = 0;
    return next++;
}

void Runtime::moduleMissing(const char* type) {
    const std::string message =
        "No engine module of type " + readableTypeName(type) + " is installed; install it where the runtime is set up";
    Debug::logError(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    // module() has nothing to return after this call, so control must not come back.
    std::abort();
}

void Runtime::levelLoaded() { Time::state().levelLoadTime = Time::state().time; }

void Runtime::runStarts() {
    // Behaviours enabled by a Start are started in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        MonoBehaviour* b = pendingStarts_[i].get();
        // A behaviour switched off and on before its Start is queued twice; started_ lets only the
        // first entry through. One that is not alive is dropped, and behaviourEnabled can queue it
        // again because started_ is still false.
        if (!b || b->started_ || !b->isAlive()) continue;
        // Set before the call, so that a Start that toggles its own behaviour does not queue it
        // again.
        b->started_ = true;
        b->Start();
    }
    pendingStarts_.clear();
}

void Runtime::runFixedSteps() {
    Time::State& t = Time::state();
    t.fixedAccumulator += t.deltaTime;
    // Time left over carries to the next frame. At timeScale 1, six frames of 1/60 s from an empty
    // accumulator run 0, 1, 1, 1, 1 and 1 steps; the last may need stepTolerance, which can leave
    // the accumulator a hair below zero.
    while (t.fixedAccumulator + stepTolerance >= fixedStep) {
        t.fixedAccumulator -= fixedStep;
        t.fixedTime += fixedStep;
        t.inFixedStep = true;
        // Behaviours go first, so what FixedUpdate sets is in place when the modules take the same
        // step.
        forEachStarted([](MonoBehaviour& b) { b.FixedUpdate(); });
        forEachModule([](EngineModule& m) { m.fixedStep(static_cast<float>(fixedStep)); });
        t.inFixedStep = false;
    }
}

template <class Hook>
void Runtime::forEachModule(Hook hook) {
    // Indexed: a hook may make the first module of some kind, which joins at the end.
    for (size_t i = 0; i < modules_.size(); ++i) hook(*modules_[i]);
}

template <class Hook>
void Runtime::forEachStarted(Hook hook) {
    // Indexed: hooks enable and disable behaviours; new ones have not started and are skipped.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        MonoBehaviour* b = behaviours_[i];
        // A slot is null once its behaviour was destroyed. The entry stays until
        // compactBehaviours, so the others keep their index during the pass.
        if (b && b->started_ && b->isAlive()) hook(*b);
    }
}

void Runtime::behaviourEnabled(MonoBehaviour& behaviour) {
    // One switched off and on within a frame keeps its place, so it is neither updated twice nor moved.
    if (behaviour.updateSlot_ < 0) {
        // The slot mirrors the position in behaviours_, which lets behaviourDestroyed find the
        // entry without a search.
        behaviour.updateSlot_ = static_cast<int>(behaviours_.size());
        behaviours_.push_back(&behaviour);
    }
    if (!behaviour.started_) pendingStarts_.emplace_back(&behaviour);
}

// The entry keeps its slot until the end of the frame, when compactBehaviours drops it if the
// behaviour is still off.
void Runtime::behaviourDisabled(MonoBehaviour&) { behavioursHaveHoles_ = true; }

void Runtime::behaviourDestroyed(MonoBehaviour& behaviour) {
    if (behaviour.updateSlot_ < 0) return;
    // Cleared, not erased: erasing would shift the entries under a pass in progress.
    behaviours_[static_cast<size_t>(behaviour.updateSlot_)] = nullptr;
    behaviour.updateSlot_ = -1;
    behavioursHaveHoles_ = true;
}

void Runtime::compactBehaviours() {
    if (!behavioursHaveHoles_) return;
    // Those not alive lose their slot, so enabling them later appends them at the end. From [A,
    // null, B, C] with B switched off, A and C remain and C moves from slot 3 to slot 1.
    std::erase_if(behaviours_, [](MonoBehaviour* b) {
        if (b && !b->isAlive()) b->updateSlot_ = -1;
        return !b || b->updateSlot_ < 0;
    });
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = static_cast<int>(i);
    behavioursHaveHoles_ = false;
}

void Runtime::setApplicationPaused(bool paused) {
    forEachStarted([paused](MonoBehaviour& b) { b.OnApplicationPause(paused); });
}

// Appends, so objects_ stays in creation order, which rootsOf passes on. The returned pointer
// survives growth of the vector, as the object itself does not move.
GameObject* Runtime::adopt(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

GameObject* Runtime::createObject(const std::string& name, bool rect) {
    GameObject* o = adopt(std::unique_ptr<GameObject>(new GameObject(name, rect)));
    o->scene_ = scenes_.activeScenePointer();
    o->inWorld_ = true;
    return o;
}

// Does not set inWorld_; bringToLife does that when the scene is activated.
GameObject* Runtime::createDormantObject(const std::string& name, bool rect, Scene& scene) {
    GameObject* o = adopt(std::unique_ptr<GameObject>(new GameObject(name, rect)));
    o->scene_ = &scene;
    return o;
}

GameObject* Runtime::createAsset(const std::string& name, bool rect) {
    GameObject* o = adopt(std::unique_ptr<GameObject>(new GameObject(name, rect)));
    o->asset_ = true;
    return o;
}

void Runtime::bringToLife(GameObject& root) {
    root.inWorld_ = true;
    root.refreshHierarchy();
}

std::vector<GameObject*> Runtime::rootsOf(const Scene& scene) const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent() && o->scene_ == &scene) roots.push_back(o.get());
    return roots;
}

void Runtime::dontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Debug::logWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    // The kept-alive scene is not among the loaded ones, so neither a Single load nor an unload
    // destroys its objects. Assets stay outside every scene.
    if (!object.asset_) object.scene_ = &scenes_.keptAliveScene();
}

void Runtime::destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        Debug::logError("Destroying the transform component is not permitted; destroy the game object instead");
        return;
    }
    // A negative delay counts as zero. Asked for at time 2.0 with a delay of 0.5, the object goes
    // at the first runDestroys whose time has reached 2.5.
    pendingDestroys_.push_back({&object, Time::timeExact() + std::max(0.0f, delay)});
    // Marked at once, although the object lives on until runDestroys; a delayed one is not marked.
    if (delay <= 0.0f) object.destroyRequested_ = true;
}

void Runtime::runDestroys() {
    // Read once, so that the loop and the final erase agree on which entries were due.
    const double now = Time::timeExact();
    // Indexed: an OnDestroy may destroy more.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        if (pendingDestroys_[i].due > now) continue;
        if (Object* target = pendingDestroys_[i].target.get()) destroyImmediate(*target);
    }
    std::erase_if(pendingDestroys_, [now](const PendingDestroy& p) { return p.due <= now || !p.target; });
}

// A component leaves in a fixed order: disabled if alive, told of its destruction if it ever
// awoke, stripped of routines and invokes, and only then freed. A transform is left alone, since
// it goes with its game object.
void Runtime::destroyImmediate(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        freeHierarchy(*go);
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (!component || dynamic_cast<Transform*>(component)) return;
    GameObject& owner = component->gameObject();
    if (component->alive_) {
        component->alive_ = false;
        component->engineDisable();
    }
    if (component->awoken_) component->engineDestroy();
    if (auto* b = dynamic_cast<MonoBehaviour*>(component)) {
        routines_.stopAll(*b);
        invokes_.cancelAll(*b);
    }
    // This frees the component, so nothing may use it afterwards.
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == component; });
}

void Runtime::freeHierarchy(GameObject& root) {
    std::vector<GameObject*> doomed;
    collectHierarchy(root, doomed);
    // The whole hierarchy is marked before the refresh below starts to disable components.
    for (GameObject* o : doomed) o->destroying_ = true;
    // Out of the world first: every alive component is disabled, then all are told they go.
    root.refreshHierarchy();
    for (GameObject* o : doomed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) c.engineDestroy();
            if (auto* b = dynamic_cast<MonoBehaviour*>(&c)) {
                routines_.stopAll(*b);
                invokes_.cancelAll(*b);
            }
        }
    }
    // The parent would otherwise keep a pointer to a freed child.
    root.transform().unlinkFromParent();
    // The objects are freed together after the hooks have run, so an OnDestroy can still reach the
    // rest of its hierarchy. The set spares a search through doomed for each object.
    const std::unordered_set<GameObject*> doomedSet(doomed.begin(), doomed.end());
    std::erase_if(objects_, [&](const auto& o) { return doomedSet.count(o.get()) > 0; });
}

void Runtime::destroySceneObjects(Scene& scene) {
    // An OnDestroy may make new objects in the scene; those go too, within reason.
    for (int pass = 0; pass < 4; ++pass) {
        const auto roots = rootsOf(scene);
        if (roots.empty()) return;
        for (GameObject* root : roots) freeHierarchy(*root);
    }
}

GameObject* Runtime::instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                                 const Quaternion* rotation) {
    CloneContext context;
    std::vector<ClonePair> pairs;
    GameObject* copy = cloneDormant(original, context, pairs);
    copy->setName(original.name() + "(Clone)");
    // Fields wait until the whole hierarchy has its pairs in the context; a child's field that
    // names the original root can then point at the copied root.
    for (const ClonePair& pair : pairs) copyFields(*pair.original, context);
    if (parent) {
        // Linked by hand: the copy must not wake before it is placed.
        copy->transform().parent_ = parent;
        parent->children_.push_back(&copy->transform());
    }
    // Placed before refreshHierarchy wakes the copy, so that Awake sees the final pose.
    if (position) copy->transform().setPosition(*position);
    if (rotation) copy->transform().setRotation(*rotation);
    if (!parent) {
        copy->scene_ = scenes_.activeScenePointer();
        copy->inWorld_ = true;
    }
    copy->refreshHierarchy();
    return copy;
}

GameObject* Runtime::instantiateDormant(const GameObject& original, Scene* scene) {
    CloneContext context;
    std::vector<ClonePair> pairs;
    GameObject* copy = cloneDormant(original, context, pairs);
    for (const ClonePair& pair : pairs) copyFields(*pair.original, context);
    copy->scene_ = scene;
    copy->asset_ = scene == nullptr;
    return copy;
}

GameObject* Runtime::cloneDormant(const GameObject& original, CloneContext& context, std::vector<ClonePair>& pairs) {
    const bool rect = dynamic_cast<const RectTransform*>(&original.transform()) != nullptr;
    GameObject* copy = adopt(std::unique_ptr<GameObject>(new GameObject(original.name(), rect)));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    Transform& t = copy->transform();
    t.localPosition_ = original.transform().localPosition_;
    t.localRotation_ = original.transform().localRotation_;
    t.localScale_ = original.transform().localScale_;
    context.add(&original, copy);
    context.add(&original.transform(), &t);
    // Component 0 is the transform, which was made with the object and paired above.
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& c = *original.components_[i];
        const TypeInfo* type = TypeRegistry::of(c);
        if (!type || !type->factory) {
            Debug::logError("Instantiate: the component " + std::string(typeid(c).name()) + " of '" + original.name() +
                            "' is not registered and is left out of the copy");
            // No pair is added, so copyFields skips this component too.
            continue;
        }
        Component* made = copy->attach(type->factory());
        context.add(&c, made);
    }
    pairs.push_back({&original, copy});
    for (const Transform* child : original.transform().children()) {
        GameObject* childCopy = cloneDormant(child->gameObject(), context, pairs);
        // Both sides of the link are written directly and must agree.
        childCopy->transform().parent_ = &t;
        t.children_.push_back(&childCopy->transform());
    }
    return copy;
}

void Runtime::copyFields(const GameObject& original, CloneContext& context) {
    // Starts at 0, unlike cloneDormant, so that registered fields of the transform are copied too.
    for (size_t i = 0; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        Component* target = context.remap(const_cast<Component*>(&source));
        const TypeInfo* type = TypeRegistry::of(source);
        // remap gives back its argument when there is no copy, which marks a component that
        // cloneDormant left out.
        if (target == &source || !type) continue;
        for (const FieldInfo& f : type->fields)
            f.copy(type->fromComponent(const_cast<Component*>(&source)), type->fromComponent(target), context);
        if (auto* b = dynamic_cast<Behaviour*>(target)) b->setEnabled(static_cast<const Behaviour&>(source).enabled());
    }
}
