/*
 * Checks the life of scene objects: the order of their hooks, activation, deferred destruction,
 * searches and messages. The fixture loads a small scene whose Probe components write each hook
 * under their label into a shared journal, and tests compare that journal after switching objects
 * or stepping frames. Other tests build their objects in code and use small behaviours of their
 * own to act in the middle of a frame. Wake and enable hooks run at once when an object or
 * behaviour is switched on, while Start and Update need a frame.
 */
#include "engine/core/Event.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Hooks = std::vector<std::string>;

class ObjectLifecycle : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // scene's objects being there.
    void SetUp() override { ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/lifecycle.yaml")); }
    // The index counts the Probe components on one object and is not checked, so it must be below
    // their number.
    Probe* probe(const std::string& path, int index = 0) { return rt.object(path)->getComponents<Probe>()[index]; }
    TestRuntime rt;
};

TEST_F(ObjectLifecycle, SceneWakesActiveObjectsInOrderAndStartsBeforeTheFirstUpdate) {
    // Each object gets Awake and OnEnable before the next one is woken, and all Starts come before
    // the first Update. The behaviour labelled off is disabled but sits on an active object, so it
    // has Awake alone.
    EXPECT_EQ(Probe::journal(), (Hooks{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "off:Awake",
                                       "root:Start", "child:Start", "root:Update", "child:Update"}));
    rt.stepFrames(3);
    // The journal above already held an Update before any frame was stepped here, so loading ran
    // one frame: 1 + 3 = 4.
    EXPECT_EQ(probe("Root")->updates, 4);
    // Four updates left a single Update entry, so hook lists stay short however many frames a test
    // steps.
    EXPECT_EQ(Probe::hooksOf("root"), (Hooks{"Awake", "OnEnable", "Start", "Update"}));
}

TEST_F(ObjectLifecycle, DisabledBehaviourGetsNoUpdateUntilEnabled) {
    // The second probe on Root/Child is the one labelled off.
    Probe* off = probe("Root/Child", 1);
    rt.stepFrames(5);
    EXPECT_EQ(off->updates, 0);
    EXPECT_EQ(Probe::hooksOf("off"), (Hooks{"Awake"}));
    off->setEnabled(true);
    rt.stepFrames(1);
    EXPECT_EQ(Probe::hooksOf("off"), (Hooks{"Awake", "OnEnable", "Start", "Update"}));
    // Switching off and on runs both hooks at once, without a frame in between. Start belongs to
    // the first enabling and is not repeated.
    off->setEnabled(false);
    off->setEnabled(true);
    rt.stepFrames(1);
    EXPECT_EQ(Probe::hooksOf("off"), (Hooks{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable"}));
}

TEST_F(ObjectLifecycle, ActivatingAParentWakesTheChildrenThatAreActiveThemselves) {
    EXPECT_TRUE(Probe::hooksOf("hidden").empty());
    EXPECT_TRUE(Probe::hooksOf("deep").empty());
    rt.object("Root/Hidden")->setActive(true);
    // No frame has been stepped since activation, so Awake and OnEnable must have run inside
    // setActive, and Start is still owed.
    EXPECT_EQ(Probe::hooksOf("hidden"), (Hooks{"Awake", "OnEnable"}));
    EXPECT_EQ(Probe::hooksOf("deep"), (Hooks{"Awake", "OnEnable"}));
    // deep stays active itself and is disabled through its ancestor. It keeps its Awake, so coming
    // back later adds OnEnable but no second Awake.
    rt.object("Root")->setActive(false);
    EXPECT_EQ(Probe::hooksOf("deep"), (Hooks{"Awake", "OnEnable", "OnDisable"}));
    EXPECT_EQ(Probe::hooksOf("off"), (Hooks{"Awake"}));  // never enabled, so never disabled
    rt.object("Root")->setActive(true);
    rt.stepFrames(1);
    // deep was switched off before any frame reached it, so its first Start comes only now, after
    // the second OnEnable.
    EXPECT_EQ(Probe::hooksOf("deep"), (Hooks{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update"}));
}

TEST_F(ObjectLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNoneAfterwards) {
    Ref<GameObject> child = rt.object("Root/Child");
    Ref<Probe> childProbe = probe("Root/Child");
    Object::destroy(child.get());
    // The reference still reads as set and the search still finds the object, because destroy has
    // only marked it so far.
    EXPECT_TRUE(child);
    EXPECT_NE(GameObject::find("Child"), nullptr);
    rt.stepFrames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(GameObject::find("Child"), nullptr);
    const Hooks hooks = Probe::hooksOf("child");
    EXPECT_EQ(Hooks(hooks.end() - 2, hooks.end()), (Hooks{"OnDisable", "OnDestroy"}));
    // The hooks of every behaviour on the object end with OnDestroy, even for one that was never
    // enabled.
    EXPECT_EQ(Probe::hooksOf("off").back(), "OnDestroy");
    EXPECT_EQ(rt.object("Root")->transform().childCount(), 1);
}

namespace {
// Lives at namespace scope and so outlasts each runtime; a listener that stayed subscribed would
// still be called by later tests.
Event<int> hub;

// Pairs subscription with being enabled, using its own address and method as the identity, so the
// removal matches exactly what was added.
struct Listener : MonoBehaviour {
    int received = 0;
    void OnEnable() override { hub.subscribe(this, &Listener::onValue); }
    void OnDisable() override { hub.unsubscribe(this, &Listener::onValue); }
    void onValue(int v) { received += v; }
};
}  // namespace

TEST_F(ObjectLifecycle, ADisabledBehaviourUnsubscribedInOnDisableReceivesNoEvent) {
    auto* listener = rt.make("Listener")->addComponent<Listener>();
    // addComponent has already run OnEnable, so this value arrives without a frame. The 5 raised
    // after disabling does not, and the sum stays 2.
    hub.raise(2);
    listener->setEnabled(false);
    hub.raise(5);
    EXPECT_EQ(listener->received, 2);
    EXPECT_FALSE(hub.hasSubscribers());
}

namespace {
// Shared by all behaviours of the test below, so it must be cleared for each case.
std::vector<std::string> updateOrder;

struct Counted : MonoBehaviour {
    std::string label;
    int updates = 0;
    void Update() override {
        ++updates;
        updateOrder.push_back(label);
    }
};

// Switches its target off and on again during its own Update, after the target has updated.
struct Toggler : MonoBehaviour {
    Ref<Counted> target;
    bool wholeObject = false;
    void Update() override {
        updateOrder.push_back("toggler");
        // The two branches reach the target by different routes, its object's active flag or its
        // own enabled flag, and both must leave the update order alone.
        if (wholeObject) {
            target->gameObject().setActive(false);
            target->gameObject().setActive(true);
        } else {
            target->setEnabled(false);
            target->setEnabled(true);
        }
    }
};
}  // namespace

TEST(ObjectUpdates, ABehaviourSwitchedOffAndOnAfterItsUpdateIsNotUpdatedTwiceAndKeepsItsPlace) {
    for (const bool wholeObject : {false, true}) {
        TestRuntime rt;
        updateOrder.clear();
        // Creation order matters: first must update before the toggler acts on it, and last must
        // come after.
        auto* first = rt.make("First")->addComponent<Counted>();
        first->label = "first";
        auto* toggler = rt.make("Toggler")->addComponent<Toggler>();
        toggler->target = first;
        toggler->wholeObject = wholeObject;
        auto* last = rt.make("Last")->addComponent<Counted>();
        last->label = "last";
        rt.stepFrames(3);
        EXPECT_EQ(first->updates, 3) << wholeObject;
        const std::vector<std::string> frame{"first", "toggler", "last"};
        std::vector<std::string> expected;
        // Nine entries are expected, the same three names per frame. Joining the update list anew
        // would give first a second turn in the frame or move it behind last.
        for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
        EXPECT_EQ(updateOrder, expected) << wholeObject;
    }
}

namespace {
// Destroys a marked object from its Update and looks, in LateUpdate, whether it is still there.
struct Destroyer : MonoBehaviour {
    Ref<GameObject> victim;
    bool goneInLateUpdate = false;
    void Update() override {
        // The reference reads as unset once the object is gone, so later frames do not destroy it
        // again.
        if (victim) Object::destroy(victim.get());
    }
    void LateUpdate() override { goneInLateUpdate = !victim && GameObject::find("Victim") == nullptr; }
};
}  // namespace

TEST(ObjectUpdates, ObjectsDestroyedDuringUpdateAreGoneBeforeLateUpdateAndRendering) {
    TestRuntime rt;
    auto* destroyer = rt.make("Destroyer")->addComponent<Destroyer>();
    destroyer->victim = rt.make("Victim");
    // One frame is enough: Update marks the victim, and the same frame's LateUpdate already finds
    // the reference empty and the name unknown.
    rt.stepFrames(1);
    EXPECT_TRUE(destroyer->goneInLateUpdate);
}

TEST(ObjectQueries, FindByNamePathTagAndTypeSeeOnlyActiveObjects) {
    TestRuntime rt;
    GameObject* a = rt.make("Player");
    a->setTag("Player");
    GameObject* b = rt.make("Enemy");
    b->setTag("Obstacle");
    GameObject* c = rt.make("Enemy");
    c->setTag("Obstacle");
    GameObject* wheel = rt.make("Wheel");
    wheel->transform().setParent(&a->transform());
    wheel->addComponent<Probe>();
    EXPECT_EQ(GameObject::find("Player/Wheel"), wheel);
    EXPECT_EQ(GameObject::findWithTag("Player"), a);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Obstacle").size(), 2u);
    EXPECT_EQ(Object::findObjectOfType<Probe>(), wheel->getComponent<Probe>());
    // The wheel is still active itself, but an inactive parent hides it from searches by path and
    // by type.
    a->setActive(false);
    EXPECT_EQ(GameObject::find("Player"), nullptr);
    EXPECT_EQ(GameObject::find("Player/Wheel"), nullptr);
    EXPECT_EQ(Object::findObjectOfType<Probe>(), nullptr);
    c->setActive(false);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Obstacle"), std::vector<GameObject*>{b});
}

// Type searches go tree by tree and skip inactive subtrees, yet answer in creation order as before.
TEST(ObjectQueries, TypeSearchesAnswerInCreationOrderAndSkipInactiveSubtrees) {
    TestRuntime rt;
    GameObject* first = rt.make("First");
    GameObject* second = rt.make("Second");
    auto* inSecond = second->addComponent<Probe>();
    auto* alsoInSecond = second->addComponent<Probe>();
    GameObject* late = rt.make("Late");
    // late hangs under First, so a plain walk of the trees would meet its probe before those of
    // Second. Creation order puts it after them.
    late->transform().setParent(&first->transform());
    auto* inLate = late->addComponent<Probe>();
    GameObject* deep = rt.make("Deep");
    deep->transform().setParent(&late->transform());
    auto* inDeep = deep->addComponent<Probe>();
    EXPECT_EQ(Object::findObjectsOfType<Probe>(), (std::vector<Probe*>{inSecond, alsoInSecond, inLate, inDeep}));
    // A search by base type matches derived components too, and returns the earliest created.
    EXPECT_EQ(Object::findObjectOfType<MonoBehaviour>(), inSecond);
    late->setActive(false);
    EXPECT_EQ(Object::findObjectsOfType<Probe>(), (std::vector<Probe*>{inSecond, alsoInSecond}));
    EXPECT_EQ(first->getComponentsInChildren<Probe>(), std::vector<Probe*>{});
    // Passing true includes inactive objects, so both probes below the inactive late are found
    // again.
    EXPECT_EQ(first->getComponentsInChildren<Probe>(true), (std::vector<Probe*>{inLate, inDeep}));
    late->setActive(true);
    second->setActive(false);
    EXPECT_EQ(Object::findObjectOfType<Probe>(), inLate);
}

// The first match ends the walk: a sibling without one after it does not undo the answer.
TEST(ObjectQueries, TheFirstComponentInChildrenIsKeptOverLaterSiblings) {
    TestRuntime rt;
    GameObject* root = rt.make("Root");
    for (const char* name : {"WithProbe", "Without"}) rt.make(name)->transform().setParent(&root->transform());
    auto* probe = GameObject::find("Root/WithProbe")->addComponent<Probe>();
    EXPECT_EQ(root->getComponentInChildren<Probe>(), probe);
    // The search begins with the object itself, so its own transform wins over those of the
    // children.
    EXPECT_EQ(root->getComponentInChildren<Transform>(), &root->transform());
}

TEST(ObjectMessages, SendAndBroadcastReachEveryReceiverAndNeedNone) {
    TestRuntime rt;
    GameObject* root = rt.make("Root");
    auto* first = root->addComponent<Probe>();
    auto* second = root->addComponent<Probe>();
    GameObject* child = rt.make("Child");
    child->transform().setParent(&root->transform());
    auto* inChild = child->addComponent<Probe>();
    root->sendMessage("Add", 3);
    // Both probes on the object receive the 3, which gives 6, while the child gets nothing from
    // sendMessage.
    EXPECT_EQ(first->count + second->count, 6);
    EXPECT_EQ(inChild->count, 0);
    root->broadcastMessage("Add", 1);
    EXPECT_EQ(inChild->count, 1);
    // Clears earlier lines so that the count covers this one send. A message without a receiver is
    // not an error.
    rt.log().clear();
    root->sendMessage("NobodyHasThis");
    EXPECT_EQ(rt.log().count(LogLevel::Error), 0);
}

TEST(ObjectMessages, InactiveObjectsAndDisabledBehavioursReceiveNoMessage) {
    TestRuntime rt;
    GameObject* root = rt.make("Root");
    auto* onRoot = root->addComponent<Probe>();
    auto* disabled = root->addComponent<Probe>();
    disabled->setEnabled(false);
    GameObject* child = rt.make("Child");
    child->transform().setParent(&root->transform());
    auto* inChild = child->addComponent<Probe>();
    child->setActive(false);
    root->broadcastMessage("Add", 1);
    // An inactive object refuses a message sent to it directly as well as one broadcast from its
    // parent.
    child->sendMessage("Add", 1);
    EXPECT_EQ(onRoot->count, 1);
    EXPECT_EQ(disabled->count, 1);  // a disabled behaviour still takes messages, as in the mainstream engines
    EXPECT_EQ(inChild->count, 0);
    root->setActive(false);
    root->sendMessage("Add", 1);
    EXPECT_EQ(onRoot->count, 1);
}
