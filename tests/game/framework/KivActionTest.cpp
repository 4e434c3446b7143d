/*
 * Wakes KivAction components in different states and checks what their task does to other objects
 * or raises as events. The state chooses the trigger (a named script call, enabling or disabling),
 * the task chooses the effect, and the find method chooses the target. Fields set after waking
 * still count, because the action reads them when it runs.
 */
#include "game/framework/KivAction.h"
#include "game/ride/KivEvents.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using State = KivAction::ActionState;
using Task = KivAction::TaskType;

KivAction* action(TestRuntime& rt, State state, Task task, const std::string& scriptName = "Empty") {
    GameObject* o = rt.make("Action");
    // State, task and name must be set before activation, since an OnEnable action runs during
    // setActive(true) below.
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
    // The meaning of value depends on the other settings: a target's name here, a tag under byTag
    // and an amount for AddCoins.
    a->value = "Door";
    KivEvents::raise(KivEvents::KivActionCall, "B");
    EXPECT_TRUE(door->activeSelf());
    KivEvents::raise(KivEvents::KivActionCall, "A");
    EXPECT_FALSE(door->activeSelf());
}

TEST(KivAction, EnableAndDisableStatesFireOnTheirHook) {
    TestRuntime rt;
    std::vector<int> coins;
    int token = 0;
    KivEvents::AddCoins.subscribe(&token, [&](const Sender& s, const EventArgs&) { coins.push_back(int(s.number())); });
    KivAction* onEnable = action(rt, State::OnEnable, Task::AddCoins);
    KivAction* onDisable = action(rt, State::OnDisable, Task::AddCoins);
    onEnable->value = "5";
    onDisable->value = "7";
    EXPECT_EQ(coins, std::vector<int>{0});  // the value was set after it woke
    onEnable->gameObject().setActive(false);
    // Each action reacts to its own hook alone: switching off the first added nothing, switching
    // off this one adds 7.
    onDisable->gameObject().setActive(false);
    EXPECT_EQ(coins, (std::vector<int>{0, 7}));
    onEnable->gameObject().setActive(true);
    EXPECT_EQ(coins, (std::vector<int>{0, 7, 5}));
}

TEST(KivAction, IsLocalSetMeansWorldSpaceForPlacementTasks) {
    TestRuntime rt;
    GameObject* parent = rt.make("Parent");
    parent->transform().setPosition({10, 0, 0});
    GameObject* child = rt.make("Child");
    child->transform().setParent(&parent->transform(), false);
    KivAction* a = action(rt, State::ScriptCall, Task::SetPosition, "Move");
    a->findMethod = KivAction::TargetFindMedhtod::byName;
    a->value = "Child";
    a->position = {1, 2, 3};
    // With isLocal clear the position is relative to the parent, so the child stands at (11, 2, 3)
    // in the world.
    a->KivEvent();
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    // With the flag set, (1, 2, 3) is the world position, which puts the child at -9 along x under
    // its parent at 10.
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
    const auto pokes = [] { return std::count(Probe::journal().begin(), Probe::journal().end(), ":Poke"); };
    KivEvents::raise(KivEvents::KivActionCall, "Go");
    // Just short of the 1 s delay; the next step passes it at 1.1 s.
    rt.stepSeconds(0.9);
    EXPECT_EQ(pokes(), 0);
    rt.stepSeconds(0.2);
    EXPECT_EQ(pokes(), 1);
    KivEvents::raise(KivEvents::KivActionCall, "Go");
    // Switched off while the second call is still waiting, so the count stays at 1 even after 1.5
    // s.
    a->gameObject().setActive(false);
    rt.stepSeconds(1.5);
    EXPECT_EQ(pokes(), 1);
}

TEST(KivAction, AScriptCallThatWouldCallItselfIsRenamed) {
    TestRuntime rt;
    // This state listens for a script call and this task raises one, so the pair could trigger
    // itself. The name is replaced on waking, before any call is raised.
    KivAction* a = action(rt, State::ScriptCall, Task::KivActionScriptCall, "Loop");
    EXPECT_EQ(a->ScriptName, "Dual Script Call Wont Work");
}
