/*
 * Waits for the configured trigger and then runs one task or a list of scene callbacks. Engine
 * callbacks and hub calls lead to ProcessAction, which applies the delay and calls run; run picks
 * between the callbacks and KivEvent. KivEvent first handles the tasks that need no target, then
 * finds the target and acts on it. Contacts pass through touched, which filters the other object
 * and remembers it in Target for the tasks that act on what was hit.
 */
#include "game/base/KivAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/base/IntegerText.h"
#include "game/base/KivEvents.h"
#include "game/base/KivHelper.h"

std::vector<std::pair<std::string_view, KivAction::ActionState>> EnumNames<KivAction::ActionState>::all() {
    using S = KivAction::ActionState;
    // A new trigger needs a row here as well as its enumerator.
    return {{"OnEnable", S::OnEnable},       {"OnDisable", S::OnDisable},           {"TriggerEnter", S::TriggerEnter},
            {"TriggerExit", S::TriggerExit}, {"CollisionEnter", S::CollisionEnter}, {"CollisionExit", S::CollisionExit},
            {"ScriptCall", S::ScriptCall}};
}

std::vector<std::pair<std::string_view, KivAction::TaskType>> EnumNames<KivAction::TaskType>::all() {
    using T = KivAction::TaskType;
    // Each text repeats its enumerator's spelling, BroadCastMessage and SetTransfrom included.
    return {{"Activate", T::Activate},
            {"Deactivate", T::Deactivate},
            {"SendMessage", T::SendMessage},
            {"BroadCastMessage", T::BroadCastMessage},
            {"KivActionScriptCall", T::KivActionScriptCall},
            {"DestroyThisObject", T::DestroyThisObject},
            {"DestroyTarget", T::DestroyTarget},
            {"PlaySingleShotSound", T::PlaySingleShotSound},
            {"PlayLoopSound", T::PlayLoopSound},
            {"StopLoopSound", T::StopLoopSound},
            {"AddCoins", T::AddCoins},
            {"AddScore", T::AddScore},
            {"SetPosition", T::SetPosition},
            {"SetRotation", T::SetRotation},
            {"SetScale", T::SetScale},
            {"SetTransfrom", T::SetTransfrom},
            {"Translate", T::Translate},
            {"Rotate", T::Rotate}};
}

void KivAction::reflect(Reflect<KivAction>& r) {
    r.field("SelectionState", &KivAction::SelectionState)
        .field("SelectionActionType", &KivAction::SelectionActionType)
        .field("SelectedObject", &KivAction::SelectedObject)
        .field("otherObjectName", &KivAction::otherObjectName)
        .field("findMethod", &KivAction::findMethod)
        .field("Target", &KivAction::Target)
        .field("selectedTask", &KivAction::selectedTask)
        .field("ScriptName", &KivAction::ScriptName)
        .field("DelayInAction", &KivAction::DelayInAction)
        .field("value", &KivAction::value)
        .field("functionName", &KivAction::functionName)
        .field("isLocal", &KivAction::isLocal)
        .field("position", &KivAction::position)
        .field("rotation", &KivAction::rotation)
        .field("Scale", &KivAction::Scale)
        .field("actions", &KivAction::actions)
        .method("ProcessAction", &KivAction::ProcessAction)
        .method("KivEvent", &KivAction::KivEvent);
}

// What the editor would have enforced: a script call must not call itself.
void KivAction::Awake() {
    // ScriptName is both the name this action listens for and the name it raises, so with these
    // two settings its own raise would start it again. After the replacement a call by the
    // configured name no longer starts it.
    if (SelectionState == ActionState::ScriptCall && selectedTask == TaskType::KivActionScriptCall)
        ScriptName = "Dual Script Call Wont Work";
}

void KivAction::OnEnable() {
    if (SelectionState == ActionState::OnEnable) ProcessAction();
    // Subscribes whatever the trigger is, since OnKivEvent does the filtering.
    KivEvents::KivActionCall.subscribe(this, &KivAction::OnKivEvent);
}

void KivAction::OnDisable() {
    // If the object is already inactive at this point, ProcessAction drops a task that has a
    // delay.
    if (SelectionState == ActionState::OnDisable) ProcessAction();
    KivEvents::KivActionCall.unsubscribe(this, &KivAction::OnKivEvent);
}

void KivAction::OnKivEvent(const Sender& sender, const EventArgs&) {
    // The whole name must match, case included. Several actions may share a name, and each of them
    // answers.
    if (SelectionState == ActionState::ScriptCall && sender.text() == ScriptName) ProcessAction();
}

// The four contact callbacks differ only in the state they report; touched does the rest.
void KivAction::OnTriggerEnter(Collider* other) { touched(other->gameObject(), ActionState::TriggerEnter); }
void KivAction::OnTriggerExit(Collider* other) { touched(other->gameObject(), ActionState::TriggerExit); }
void KivAction::OnCollisionEnter(const Collision& c) { touched(c.gameObject(), ActionState::CollisionEnter); }
void KivAction::OnCollisionExit(const Collision& c) { touched(c.gameObject(), ActionState::CollisionExit); }

bool KivAction::passes(const GameObject& other) const {
    switch (SelectedObject) {
        case OtherObject::AnyOne: return true;
        // A part of the name is enough: "Wheel" also accepts "FrontWheel". An empty
        // otherObjectName accepts every object.
        case OtherObject::SpecifiedName: return other.name().find(otherObjectName) != std::string::npos;
        case OtherObject::SpecifiedTag: return other.tag().find(otherObjectName) != std::string::npos;
    }
    // Reached only if the stored number is none of the enumerators.
    return false;
}

void KivAction::touched(GameObject& other, ActionState state) {
    if (!passes(other)) return;
    // Set before the trigger is compared, so an action started another way, such as by a script
    // call, can still act on the last object that passed the filter.
    Target = &other;
    if (SelectionState == state) ProcessAction();
}

void KivAction::ProcessAction() {
    // A delayed action waits on this object: on an inactive one the wait is cancelled before it begins.
    if (DelayInAction != 0.0f) {
        if (gameObject().activeInHierarchy())
            startCoroutine(KivHelper::waitThenCallback(DelayInAction, [this] { run(); }));
        // Returns even when no wait was started; falling through would run the delayed task at
        // once.
        return;
    }
    run();
}

void KivAction::run() {
    // Both the immediate and the delayed path end here, so the settings are read when the task
    // runs, not when it was triggered.
    if (SelectionActionType == ActionType::SceneCallbacks)
        actions.invoke();
    else
        KivEvent();
}

void KivAction::AssaginTarget() {
    switch (findMethod) {
        case TargetFindMedhtod::thisObject: Target = &gameObject(); break;
        // Searches again on each run and overwrites Target, with nothing if no object is found.
        case TargetFindMedhtod::byName: Target = GameObject::find(value); break;
        case TargetFindMedhtod::byTag: Target = GameObject::findWithTag(value); break;
        case TargetFindMedhtod::byCollision:
        // Keeps the Target that touched stored, or the one set in the scene if nothing has touched
        // yet.
        case TargetFindMedhtod::byTriggered: break;
    }
}

void KivAction::KivEvent() {
    using T = TaskType;
    // These tasks return before the target search, so a missing target cannot stop them. They also
    // use value as a sound name or an amount, while the search below reads it as a name or tag.
    switch (selectedTask) {
        case T::KivActionScriptCall: KivEvents::raise(KivEvents::KivActionCall, ScriptName); return;
        case T::DestroyThisObject: destroy(&gameObject()); return;
        case T::PlaySingleShotSound: KivEvents::raise(KivEvents::PlaySingleShotSound, value); return;
        case T::PlayLoopSound: KivEvents::raise(KivEvents::PlayLoopSound, value); return;
        case T::StopLoopSound: KivEvents::raise(KivEvents::StopLoopSound, value); return;
        case T::AddCoins: raiseNumber(KivEvents::AddCoins); return;
        case T::AddScore: raiseNumber(KivEvents::AddScore); return;
        default: break;
    }
    AssaginTarget();
    GameObject* target = Target.get();
    // The search found nothing, or no contact has supplied a target yet.
    if (!target) return;
    switch (selectedTask) {
        case T::Activate: target->setActive(true); break;
        case T::Deactivate: target->setActive(false); break;
        case T::SendMessage: target->sendMessage(functionName); break;
        case T::BroadCastMessage: target->broadcastMessage(functionName); break;
        case T::DestroyTarget: destroy(target); break;
        // What remains are the tasks that change a transform.
        default: moveTarget(*target); break;
    }
}

// A value that is not a whole number pays nothing rather than a guessed amount.
void KivAction::raiseNumber(::KivEvent& event) {
    // " +50 " raises 50, while "50.5" raises nothing and logs the object's name with the text.
    if (const auto number = IntegerText::parse(value))
        KivEvents::raise(event, *number);
    else
        Debug::logError(name() + ": '" + value + "' is not a whole number; nothing added");
}

void KivAction::moveTarget(GameObject& target) {
    using T = TaskType;
    Transform& t = target.transform();
    switch (selectedTask) {
        case T::SetPosition:
        case T::SetTransfrom: isLocal ? t.setPosition(position) : t.setLocalPosition(position); break;
        case T::SetRotation:
            // The field holds Euler angles, which are converted before either setter takes them.
            isLocal ? t.setRotation(Rotation::euler(rotation)) : t.setLocalRotation(Rotation::euler(rotation));
            break;
        // Scale is set relative to the parent whatever isLocal says.
        case T::SetScale: t.setLocalScale(Scale); break;
        // Translate and Rotate add to the current pose, so repeated runs add up, whereas the Set
        // tasks overwrite it.
        case T::Translate: t.translate(position, isLocal); break;
        case T::Rotate: t.rotate(rotation, isLocal); break;
        default: break;
    }
}

STUNTLINE_COMPONENT(KivAction);
