/*
 * Keeps the settings that pair one trigger with one task, together with the callbacks that watch
 * for the trigger. The public fields are filled through reflect, and which of them matter depends
 * on the chosen task. ProcessAction is the entry point that honours the delay; calling KivEvent
 * directly runs the task at once.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneCallback.h"
#include "engine/core/Sender.h"
#include "engine/math/Vector.h"
#include "game/base/KivEvents.h"

#include <string>

// Runs one configured task when something happens to its object: it is enabled or disabled, a collider
// enters or leaves its trigger, a collision begins or ends, or the hub names it through KivActionCall.
class KivAction : public MonoBehaviour {
public:
    // The numbers are written out, so adding an entry does not shift the others.
    enum class ActionState {
        OnEnable = 0,
        OnDisable = 1,
        TriggerEnter = 2,
        TriggerExit = 3,
        CollisionEnter = 4,
        CollisionExit = 5,
        ScriptCall = 6
    };
    // GameEvents runs selectedTask; SceneCallbacks ignores it and invokes actions.
    enum class ActionType { GameEvents = 0, SceneCallbacks = 1 };
    enum class OtherObject { AnyOne = 0, SpecifiedName = 1, SpecifiedTag = 2 };
    // byCollision and byTriggered behave alike: both use the object stored by the last accepted
    // contact.
    enum class TargetFindMedhtod { thisObject = 0, byCollision = 1, byTriggered = 2, byTag = 3, byName = 4 };
    enum class TaskType {
        Activate = 0,
        Deactivate = 1,
        SendMessage = 2,
        BroadCastMessage = 3,
        KivActionScriptCall = 4,
        DestroyThisObject = 5,
        DestroyTarget = 6,
        PlaySingleShotSound = 7,
        PlayLoopSound = 8,
        StopLoopSound = 9,
        AddCoins = 10,
        AddScore = 11,
        SetPosition = 12,
        SetRotation = 13,
        SetScale = 14,
        SetTransfrom = 15,
        Translate = 16,
        Rotate = 17
    };

    ActionState SelectionState = ActionState::OnEnable;
    ActionType SelectionActionType = ActionType::GameEvents;
    OtherObject SelectedObject = OtherObject::AnyOne;
    // Text looked for inside the other object's name or tag, depending on SelectedObject; unused
    // for AnyOne.
    std::string otherObjectName;
    TargetFindMedhtod findMethod = TargetFindMedhtod::thisObject;
    // Overwritten by accepted contacts and by each search, so a target set in the scene lasts only
    // until then.
    Ref<GameObject> Target;
    TaskType selectedTask = TaskType::Activate;
    // The name listened for under ScriptCall, and the name raised by KivActionScriptCall.
    std::string ScriptName = "Empty";
    // Zero runs the task immediately, within the triggering call.
    float DelayInAction = 0.0f;
    // Read according to the task: a sound name, a whole number, or the name or tag to search for.
    std::string value;
    // Used only by the two message tasks.
    std::string functionName;
    // Reversed, as the scenes were built: set means world space, clear means the target's own space.
    bool isLocal = false;
    // A point for the Set tasks, but an offset for Translate.
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 Scale{1.0f};
    SceneCallback actions;

    static void reflect(Reflect<KivAction>& r);

    void ProcessAction();
    void KivEvent();
    void AssaginTarget();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnKivEvent(const Sender& sender, const EventArgs& args);
    // Stores the object if it passes the filter, then runs the task if state is the configured
    // trigger.
    void touched(GameObject& other, ActionState state);
    bool passes(const GameObject& other) const;
    void run();
    void moveTarget(GameObject& target);
    // The leading :: is needed because inside this class KivEvent names the method.
    void raiseNumber(::KivEvent& event);
};

template <>
struct EnumNames<KivAction::ActionState> {
    static std::vector<std::pair<std::string_view, KivAction::ActionState>> all();
};
template <>
struct EnumNames<KivAction::TaskType> {
    static std::vector<std::pair<std::string_view, KivAction::TaskType>> all();
};
