/*
 * Tests a component that pairs a trigger state, such as enabling, a named script call or a physics
 * contact, with a task to run on a target. Tests without physics build it through action() and
 * fire it by raising KivActionCall, switching its object on or off, or calling it directly.
 * Contact tests use Drop, which lets a ball fall onto a slab carrying the action. Results are read
 * from the target object, from hub notifications or from the static Probe journal.
 */
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/base/KivAction.h"
#include "game/base/KivEvents.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using State = KivAction::ActionState;
using Task = KivAction::TaskType;

// The object stays inactive while the fields are filled in, so the component wakes with its state,
// task and name already set. Callers set the value and find method on the returned action, which
// is after it has woken.
KivAction* action(TestRuntime& rt, State state, Task task, const std::string& scriptName = "Empty") {
    GameObject* o = rt.make("Action");
    o->setActive(false);
    auto* a = o->addComponent<KivAction>();
    a->SelectionState = state;
    a->selectedTask = task;
    a->ScriptName = scriptName;
    o->setActive(true);
    return a;
}

}  // namespace

TEST(KivAction, AScriptCallRunsOnlyForItsOwnName) {
    TestRuntime rt;
    GameObject* door = rt.make("Door");
    KivAction* a = action(rt, State::ScriptCall, Task::Deactivate, "A");
    a->findMethod = KivAction::TargetFindMedhtod::byName;
    a->value = "Door";
    KivEvents::raise(KivEvents::KivActionCall, "B");
    EXPECT_TRUE(door->activeSelf());
    KivEvents::raise(KivEvents::KivActionCall, "A");
    EXPECT_FALSE(door->activeSelf());
}

TEST(KivAction, EnableAndDisableStatesFireOnTheirHook) {
    std::vector<int> coins;  // outlives the runtime, whose teardown disables the actions
    TestRuntime rt;
    int token = 0;
    KivEvents::AddCoins.subscribe(&token, [&](const Sender& s, const EventArgs&) { coins.push_back(int(s.number())); });
    KivAction* onEnable = action(rt, State::OnEnable, Task::AddCoins);
    KivAction* onDisable = action(rt, State::OnDisable, Task::AddCoins);
    onEnable->value = "5";
    onDisable->value = "7";
    EXPECT_TRUE(coins.empty());  // it woke before its value was set, and no value pays nothing
    EXPECT_TRUE(rt.log().contains("Action: '' is not a whole number; nothing added"));
    // Both objects go off, yet a single 7 arrives, because an OnEnable action does nothing when it
    // is disabled. Switching its object back on then adds the 5.
    onEnable->gameObject().setActive(false);
    onDisable->gameObject().setActive(false);
    EXPECT_EQ(coins, std::vector<int>{7});
    onEnable->gameObject().setActive(true);
    EXPECT_EQ(coins, (std::vector<int>{7, 5}));
}

TEST(KivAction, IsLocalSetMeansWorldSpaceForPlacementTasks) {
    TestRuntime rt;
    GameObject* parent = rt.make("Parent");
    parent->transform().setPosition({10, 0, 0});
    GameObject* child = rt.make("Child");
    // The parent's offset of 10 keeps the two spaces apart: local (1, 2, 3) is world (11, 2, 3),
    // so neither check below can pass if the wrong space is used.
    child->transform().setParent(&parent->transform(), false);
    KivAction* a = action(rt, State::ScriptCall, Task::SetPosition, "Move");
    a->findMethod = KivAction::TargetFindMedhtod::byName;
    a->value = "Child";
    a->position = {1, 2, 3};
    a->KivEvent();
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    a->isLocal = true;
    a->KivEvent();
    EXPECT_EQ(child->transform().position(), Vector3(1, 2, 3));
}

TEST(KivAction, MessagesReachTheTargetAfterTheDelayAndADelayedActionDiesWithItsObject) {
    TestRuntime rt;
    GameObject* target = rt.make("Target");
    target->setTag("Respawn");
    target->addComponent<Probe>();
    KivAction* a = action(rt, State::ScriptCall, Task::SendMessage, "Go");
    a->findMethod = KivAction::TargetFindMedhtod::byTag;
    a->value = "Respawn";
    a->functionName = "Poke";
    a->DelayInAction = 1.0f;
    // Counts over the whole static journal, so the total is cumulative: the last check still
    // expects 1, meaning the second call added nothing. The text before the colon is the probe's
    // label, which is empty here.
    const auto pokes = [] { return std::count(Probe::journal().begin(), Probe::journal().end(), ":Poke"); };
    KivEvents::raise(KivEvents::KivActionCall, "Go");
    rt.stepSeconds(0.9);
    EXPECT_EQ(pokes(), 0);
    rt.stepSeconds(0.2);
    EXPECT_EQ(pokes(), 1);
    KivEvents::raise(KivEvents::KivActionCall, "Go");
    // Deactivating the object during the 1 s wait drops the pending action, so nothing arrives
    // although 1.5 s then pass.
    a->gameObject().setActive(false);
    rt.stepSeconds(1.5);
    EXPECT_EQ(pokes(), 1);
}

TEST(KivAction, ADelayedActionAskedOfAnInactiveObjectNeverFires) {
    TestRuntime rt;
    GameObject* target = rt.make("Target");
    KivAction* onDisable = action(rt, State::OnDisable, Task::Deactivate);
    KivAction* called = action(rt, State::ScriptCall, Task::Deactivate, "Hide");
    for (KivAction* a : {onDisable, called}) {
        a->findMethod = KivAction::TargetFindMedhtod::byName;
        a->value = "Target";
        a->DelayInAction = 0.5f;
    }
    // This is the very event that an OnDisable action reacts to, but with a delay set the object
    // is no longer active to wait it out. The other action is asked directly while its object is
    // off.
    onDisable->gameObject().setActive(false);
    called->gameObject().setActive(false);
    called->ProcessAction();
    EXPECT_TRUE(target->activeSelf());
    // Both objects come back and twice the 0.5 s delay passes, which shows that the requests were
    // dropped and not just put off until the object was active again.
    onDisable->gameObject().setActive(true);
    called->gameObject().setActive(true);
    rt.stepSeconds(1.0);
    EXPECT_TRUE(target->activeSelf());
}

// This task raises KivActionCall with the action's own ScriptName, the same name a ScriptCall
// action listens for, so running it would trigger itself without end. The name is replaced as the
// object wakes, before any call can arrive.
TEST(KivAction, AScriptCallThatWouldCallItselfIsRenamed) {
    TestRuntime rt;
    KivAction* a = action(rt, State::ScriptCall, Task::KivActionScriptCall, "Loop");
    EXPECT_EQ(a->ScriptName, "Dual Script Call Wont Work");
}

namespace {

// A static box the action sits on, and a ball dropped onto (or through) it from above.
struct Drop {
    // The slab is completed while inactive, so its action wakes fully configured. The listener is
    // keyed by this and captures it, so a Drop must not be copied or moved; the destructor removes
    // the listener.
    Drop(TestRuntime& rt, State state, bool trigger) {
        GameObject* slab = rt.make("Slab");
        slab->setActive(false);
        slab->addComponent<BoxCollider>()->setSize({4.0f, 0.5f, 4.0f});
        slab->getComponent<BoxCollider>()->setIsTrigger(trigger);
        action = slab->addComponent<KivAction>();
        action->SelectionState = state;
        action->selectedTask = Task::AddScore;
        action->value = "1";
        slab->setActive(true);
        GameObject* b = rt.make("Ball");
        b->setTag("Player");
        // The ball's underside starts at 1.25 and the slab's top is at 0.25, a fall of 1 unit. At
        // a gravity of 9.81 it touches after about 0.45 s, and it clears the bottom of a trigger
        // slab after about 0.64 s.
        b->transform().setPosition({0.0f, 1.5f, 0.0f});
        b->addComponent<SphereCollider>()->setRadius(0.25f);
        ball = b->addComponent<Rigidbody>();
        KivEvents::AddScore.subscribe(this, [this](const Sender&, const EventArgs&) { ++runs; });
    }
    ~Drop() { KivEvents::AddScore.unsubscribe(this); }

    // Both pointers refer to components owned by the runtime, so a Drop has to be declared after
    // its runtime and go out of scope first.
    KivAction* action;
    Rigidbody* ball;
    int runs = 0;
};

}  // namespace

TEST(KivAction, EachContactStateRunsOnlyOnItsOwnContact) {
    // The two counts are running totals, taken after the fall and again after the ball is lifted
    // away. A collision exit therefore goes from 0 to 1, while a trigger exit is already 1 after
    // the fall. The last two rows pair a state with the other kind of collider and expect no run.
    struct Case {
        State state;
        bool trigger;
        int afterLanding, afterLifting;
    } cases[] = {
        {State::TriggerEnter, true, 1, 1},   {State::TriggerExit, true, 1, 1},   {State::CollisionEnter, false, 1, 1},
        {State::CollisionExit, false, 0, 1}, {State::TriggerEnter, false, 0, 0}, {State::CollisionEnter, true, 0, 0},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        Drop drop(rt, c.state, c.trigger);
        // A ball through a trigger has entered and left it after a second; on a solid slab it rests.
        rt.stepSeconds(1.0);
        EXPECT_EQ(drop.runs, c.afterLanding) << int(c.state) << " trigger " << c.trigger;
        // Moving the ball up ends any contact with a solid slab. Gravity and speed are removed as
        // well, so it cannot fall back and add another contact before the second count.
        drop.ball->transform().setPosition({0.0f, 5.0f, 0.0f});
        drop.ball->setUseGravity(false);
        drop.ball->setVelocity(Vector3(0.0f));
        rt.stepSeconds(0.2);
        EXPECT_EQ(drop.runs, c.afterLifting) << int(c.state) << " trigger " << c.trigger;
    }
}

TEST(KivAction, OnlyTheNamedOrTaggedColliderCountsAndBecomesTheTarget) {
    using O = KivAction::OtherObject;
    // The row with "Play" passes although the ball's tag is "Player", so a tag filter need not
    // give the whole tag.
    struct Case {
        O filter;
        const char* other;
        bool passes;
    } cases[] = {{O::AnyOne, "", true},
                 {O::SpecifiedName, "Ball", true},
                 {O::SpecifiedName, "Crate", false},
                 {O::SpecifiedTag, "Play", true},
                 {O::SpecifiedTag, "Enemy", false}};
    for (const Case& c : cases) {
        TestRuntime rt;
        Drop drop(rt, State::TriggerEnter, true);
        // Changing the action after it has woken is fine here, because no contact can happen until
        // the runtime is stepped.
        drop.action->SelectedObject = c.filter;
        drop.action->otherObjectName = c.other;
        drop.action->selectedTask = Task::Deactivate;
        drop.action->findMethod = KivAction::TargetFindMedhtod::byTriggered;
        // Long enough for the ball to enter the slab, at about 0.45 s. If the filter lets it
        // through, it becomes the target and is switched off.
        rt.stepSeconds(0.6);
        EXPECT_EQ(!drop.ball->gameObject().activeSelf(), c.passes) << c.other;
        EXPECT_EQ(drop.action->Target.get() == &drop.ball->gameObject(), c.passes) << c.other;
    }
}

TEST(KivAction, IsLocalSetMeansWorldAxesForTranslateAndRotate) {
    TestRuntime rt;
    GameObject* target = rt.make("Target");
    // Tilted by 90 degrees about x, the target's own forward axis points along world -y, so world
    // and local moves differ. The first move ends at (0, 0, 1) and the second at (0, -1, 1).
    const Quaternion start = Rotation::euler(90, 0, 0);
    KivAction* a = action(rt, State::ScriptCall, Task::Translate, "Move");
    a->findMethod = KivAction::TargetFindMedhtod::byName;
    a->value = "Target";
    a->position = {0, 0, 1};
    a->rotation = {0, 90, 0};

    target->transform().setRotation(start);
    a->isLocal = true;
    a->KivEvent();
    EXPECT_NEAR(glm::distance(target->transform().position(), Vector3(0, 0, 1)), 0.0f, 1e-4f);
    a->isLocal = false;
    a->KivEvent();
    EXPECT_NEAR(glm::distance(target->transform().position(), Vector3(0, 0, 1) + start * Vector3(0, 0, 1)), 0.0f,
                1e-4f);

    a->selectedTask = Task::Rotate;
    const Quaternion turn = Rotation::euler(0, 90, 0);
    // A turn about world axes multiplies on the left of the current rotation and a turn about the
    // target's own axes on the right. The two orders give different results, so each check accepts
    // just one of them, and the start rotation is restored in between.
    a->isLocal = true;
    a->KivEvent();
    EXPECT_LT(Rotation::angle(target->transform().rotation(), turn * start), 0.01f);
    target->transform().setRotation(start);
    a->isLocal = false;
    a->KivEvent();
    EXPECT_LT(Rotation::angle(target->transform().rotation(), start * turn), 0.01f);
}

TEST(KivAction, HubTasksRaiseTheirNotificationWithTheValue) {
    using V = std::vector<std::string>;
    // An empty list means that nothing may be raised. Numbers are trimmed, so " 12 " arrives as
    // "12", while "12 coins" is refused outright. The script call sends ScriptName and not the
    // value, hence "Next".
    struct Case {
        Task task;
        KivEvent* event;
        const char* value;
        V heard;
    } cases[] = {
        {Task::PlaySingleShotSound, &KivEvents::PlaySingleShotSound, "Coin", {"Coin"}},
        {Task::PlayLoopSound, &KivEvents::PlayLoopSound, "EngineSound", {"EngineSound"}},
        {Task::StopLoopSound, &KivEvents::StopLoopSound, "EngineSound", {"EngineSound"}},
        {Task::AddCoins, &KivEvents::AddCoins, " 12 ", {"12"}},
        {Task::AddScore, &KivEvents::AddScore, "-4", {"-4"}},
        {Task::AddCoins, &KivEvents::AddCoins, "12 coins", {}},
        {Task::KivActionScriptCall, &KivEvents::KivActionCall, "", {"Next"}},
    };
    for (const Case& c : cases) {
        V heard;  // outlives the runtime, whose teardown disables the action
        TestRuntime rt;
        c.event->subscribe(&heard, [&heard](const Sender& s, const EventArgs&) { heard.push_back(s.text()); });
        // OnDisable keeps the action quiet as it wakes, so the direct KivEvent() is the single run
        // checked. With ScriptCall the last row's name would have been replaced.
        KivAction* a = action(rt, State::OnDisable, c.task, "Next");
        a->value = c.value;
        a->KivEvent();
        EXPECT_EQ(heard, c.heard) << c.value;
    }
}

TEST(KivAction, DestroyTasksAndCallbackListsReplaceTheTask) {
    TestRuntime rt;
    Ref<GameObject> crate = rt.make("Crate");
    KivAction* smash = action(rt, State::ScriptCall, Task::DestroyTarget, "Smash");
    smash->findMethod = KivAction::TargetFindMedhtod::byName;
    smash->value = "Crate";
    // Held through Ref, which reads as empty once the object is destroyed; the frame stepped below
    // gives both destructions time to take effect.
    Ref<GameObject> vanishing = &action(rt, State::ScriptCall, Task::DestroyThisObject, "Vanish")->gameObject();
    KivEvents::raise(KivEvents::KivActionCall, "Smash");
    KivEvents::raise(KivEvents::KivActionCall, "Vanish");
    rt.stepFrames(1);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(vanishing);
    EXPECT_TRUE(smash->gameObject().activeSelf());

    auto* probe = rt.make("Listener")->addComponent<Probe>();
    probe->label = "listener";
    KivAction* bound = action(rt, State::ScriptCall, Task::DestroyThisObject, "Bound");
    // The task is still DestroyThisObject, so the object's survival shows that the callback list
    // runs instead of the task and not in addition to it.
    bound->SelectionActionType = KivAction::ActionType::SceneCallbacks;
    bound->actions.add({&probe->gameObject(), "", "Poke", {}});
    KivEvents::raise(KivEvents::KivActionCall, "Bound");
    rt.stepFrames(1);
    EXPECT_EQ(std::ranges::count(Probe::journal(), std::string("listener:Poke")), 1);
    EXPECT_TRUE(bound->gameObject().activeSelf());
}
