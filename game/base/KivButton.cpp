/*
 * Turns the presses, releases and confirms of a UI Button into shared events and runs one
 * configured action per component. A release raises buttonUp with the object's name; each enabled
 * KivButton is subscribed to it, compares that name with its own, and on a match goes through
 * actAfterDelay() and ButtonAction() to act(). A confirm skips the event and reaches only the
 * component on the same object. The links and both events are class-level state shared by all
 * buttons, put back to their defaults by the registrar below.
 */
#include "game/base/KivButton.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/base/IntegerText.h"
#include "game/base/KivHelper.h"
#include "game/base/Vibration.h"

// Built on the first call, so it is ready even when another static initializer asks for it. The
// reference is mutable: a change made through it is seen by every button.
KivButton::Links& KivButton::links() {
    static Links studio;
    return studio;
}

namespace {
// Assigning {} brings back the default links, and clearing both events drops their subscribers, so
// no handler left from an earlier runtime is called in the next one.
const ClassState::Registrar reset{[] {
    KivButton::links() = {};
    KivButton::buttonDown.clear();
    KivButton::buttonUp.clear();
}};
}  // namespace

// A new ButtonType needs a row here as well as its case in act(). The texts match the enumerators
// letter for letter, odd spellings included.
std::vector<std::pair<std::string_view, KivButton::ButtonType>> EnumNames<KivButton::ButtonType>::all() {
    using T = KivButton::ButtonType;
    return {{"EventGenerator", T::EventGenerator},
            {"TargetActiveDeactiveParent", T::TargetActiveDeactiveParent},
            {"TargetActiveOnly", T::TargetActiveOnly},
            {"ScriptActive", T::ScriptActive},
            {"ScriptDisable", T::ScriptDisable},
            {"SetPlayerPrefence", T::SetPlayerPrefence},
            {"SetPlayerPrefenceInt", T::SetPlayerPrefenceInt},
            {"OpenUrl", T::OpenUrl},
            {"ApplicationQuit", T::ApplicationQuit},
            {"LoadNextLevel", T::LoadNextLevel},
            {"LoadLevel", T::LoadLevel},
            {"LoadedLevel", T::LoadedLevel},
            {"GamePaused", T::GamePaused},
            {"Gameresumed", T::Gameresumed},
            {"FbLike", T::FbLike},
            {"StopMusic", T::StopMusic},
            {"StartMusic", T::StartMusic},
            {"PramoteGame", T::PramoteGame},
            {"OpenReview", T::OpenReview},
            {"KivActionScriptCall", T::KivActionScriptCall},
            {"KivTweenScriptCall", T::KivTweenScriptCall}};
}

// ButtonAction is registered too; a call that reaches it directly skips both the name check and
// DelayInAction.
void KivButton::reflect(Reflect<KivButton>& r) {
    r.field("SelectedButtonType", &KivButton::SelectedButtonType)
        .field("ObjectToActivate", &KivButton::ObjectToActivate)
        .field("ObjectToDeActivate", &KivButton::ObjectToDeActivate)
        .field("behaviour", &KivButton::behaviour)
        .field("stringValue", &KivButton::stringValue)
        .field("levelToLoad", &KivButton::levelToLoad)
        .field("kivActionScriptIDName", &KivButton::kivActionScriptIDName)
        .field("DelayInAction", &KivButton::DelayInAction)
        .field("canVibrate", &KivButton::canVibrate)
        .method("ButtonAction", &KivButton::ButtonAction);
}

// What the editor would have flagged: the references a type needs.
void KivButton::Awake() {
    using T = ButtonType;
    // This only logs. act() tests the same references again and does nothing for one that is null,
    // so the button stays usable otherwise. ObjectToDeActivate is not reported, as act() simply
    // passes over it when empty.
    const T type = SelectedButtonType;
    if ((type == T::ScriptActive || type == T::ScriptDisable) && !behaviour)
        Debug::log(name() + " plz give reference to behaviour variable");
    if ((type == T::TargetActiveDeactiveParent || type == T::TargetActiveOnly) && !ObjectToActivate)
        Debug::log(name() + " plz give reference to ObjectToActivate variable");
}

void KivButton::OnEnable() {
    buttonUp.subscribe(this, &KivButton::onButtonDown);
    listenToUiButton();
}

// Must undo everything OnEnable set up, because the subscriptions hold this component's address.
void KivButton::OnDisable() {
    buttonUp.unsubscribe(this, &KivButton::onButtonDown);
    stopListeningToUiButton();
}

// A disabled KivButton hears nothing from its Button, as a disabled pointer handler would not.
void KivButton::listenToUiButton() {
    // Looked up again on each enable. Without a Button the component still answers buttonUp raised
    // by other buttons.
    uiButton_ = getComponent<Button>();
    if (!uiButton_) return;
    // The lambdas are registered under `this` as their key, which is how stopListeningToUiButton()
    // finds them again.
    uiButton_->onPointerDown.listeners.subscribe(this, [this] { onPointerDown(); });
    uiButton_->onPointerUp.listeners.subscribe(this, [this] { onPointerUp(); });
    uiButton_->onSubmit.listeners.subscribe(this, [this] { onUiSubmit(); });
}

void KivButton::stopListeningToUiButton() {
    if (!uiButton_) return;
    uiButton_->onPointerDown.listeners.unsubscribe(this);
    uiButton_->onPointerUp.listeners.unsubscribe(this);
    uiButton_->onSubmit.listeners.unsubscribe(this);
    uiButton_ = nullptr;
}

void KivButton::onUiSubmit() {
    // With nothing selected an empty string is passed on, and no non-empty object name is found in
    // it, so nothing runs.
    const Selectable* selected = EventSystem::current().selected();
    onSubmit(selected ? selected->gameObject().name() : std::string());
}

void KivButton::onPointerDown() {
    if (gameObject().activeInHierarchy()) KivEvents::raise(buttonDown, name());
}

void KivButton::onPointerUp() { KivEvents::raise(buttonUp, name()); }

// Acts on this component alone and does not raise buttonUp, so other buttons with a matching name
// stay idle on a confirm.
void KivButton::onSubmit(const std::string& selectedObjectName) {
    Debug::log(selectedObjectName);
    if (gameObject().activeInHierarchy() && selectedObjectName.find(name()) != std::string::npos) actAfterDelay();
}

// Named for the editor's binding; it answers releases, not presses.
void KivButton::onButtonDown(const Sender& sender, const EventArgs&) {
    // The test is "contains", not "equals": releasing "PlayButton2" also runs a button called
    // "PlayButton", while releasing "PlayButton" does not run "PlayButton2". Take care with names
    // that extend one another.
    if (gameObject().activeInHierarchy() && sender.text().find(name()) != std::string::npos) actAfterDelay();
}

// A zero or negative delay acts within the same call. A positive one waits in scaled game time,
// which stands still at time scale 0, so a button that must work while the game is paused needs a
// delay of zero.
void KivButton::actAfterDelay() {
    if (DelayInAction <= 0.0f) {
        ButtonAction();
        return;
    }
    startCoroutine(KivHelper::waitThenCallback(DelayInAction, [this] { ButtonAction(); }));
}

void KivButton::ButtonAction() {
    // The click goes out before act(), so its listeners get it ahead of any mute or scene change
    // the action causes. canVibrate switches the click as well as the buzz.
    if (canVibrate) KivEvents::raise(KivEvents::PlaySingleShotSound, "Click");
    act();
    if (canVibrate) Vibration::Vibrate(5);
}

// A value that is not a whole number leaves the stored preference as it was.
void KivButton::storeInteger() {
    // stringValue is the key and levelToLoad carries the value as text: "12" under the default key
    // stores the integer 12 as "PlayerIndex".
    if (const auto number = IntegerText::parse(levelToLoad))
        PlayerPrefs::setInt(stringValue, *number);
    else
        Debug::logError(name() + ": '" + levelToLoad + "' is not a whole number; " + stringValue + " left unchanged");
}

void KivButton::act() {
    using T = ButtonType;
    switch (SelectedButtonType) {
        // Nothing to do here: the buttonUp event raised on release is this type's whole effect.
        case T::EventGenerator: break;
        case T::TargetActiveDeactiveParent:
            if (ObjectToActivate) ObjectToActivate->setActive(true);
            if (ObjectToDeActivate) ObjectToDeActivate->setActive(false);
            break;
        case T::TargetActiveOnly:
            if (ObjectToActivate) ObjectToActivate->setActive(true);
            break;
        case T::ScriptActive:
            if (behaviour) behaviour->setEnabled(true);
            break;
        case T::ScriptDisable:
            if (behaviour) behaviour->setEnabled(false);
            break;
        case T::SetPlayerPrefence:
            Debug::log("pasing value " + levelToLoad);
            // As in storeInteger(), levelToLoad holds the value here rather than a level name, and
            // stringValue is its key.
            PlayerPrefs::setString(stringValue, levelToLoad);
            Debug::log("PlayerPrefs" + PlayerPrefs::getString(stringValue));
            break;
        case T::SetPlayerPrefenceInt: storeInteger(); break;
        case T::OpenUrl:
            Application::openURL(links().developerPage);
            // Listeners of the hub are told as well; with none subscribed, raise() does nothing.
            KivEvents::raise(KivEvents::OpenMoreGames);
            break;
        case T::ApplicationQuit:
            Application::quit();
            Debug::log("Exit");
            break;
        // Goes by build order: from scene 2 this loads scene 3.
        case T::LoadNextLevel: SceneManager::loadSceneAsync(SceneManager::getActiveScene().buildIndex() + 1); break;
        case T::LoadLevel: SceneManager::loadSceneAsync(levelToLoad); break;
        // Reloads the scene that is already active, and unlike the two cases above does not use
        // the async call.
        case T::LoadedLevel: SceneManager::loadScene(SceneManager::getActiveScene().name()); break;
        // The time scale stays at 0 until something sets it again, which Gameresumed does.
        case T::GamePaused:
            KivEvents::raise(KivEvents::MuteSound);
            Time::setTimeScale(0.0f);
            break;
        case T::Gameresumed:
            KivEvents::raise(KivEvents::playSound);
            Time::setTimeScale(1.0f);
            break;
        case T::FbLike: Application::openURL(links().socialPage); break;
        case T::StopMusic: KivEvents::raise(KivEvents::MuteSound); break;
        case T::StartMusic: KivEvents::raise(KivEvents::playSound); break;
        case T::PramoteGame: Application::openURL(links().promotedGame); break;
        case T::OpenReview: Application::openURL("market://details?id=" + Application::identifier()); break;
        case T::KivActionScriptCall: KivEvents::raise(KivEvents::KivActionCall, kivActionScriptIDName); break;
        // The ID travels as the sender text. KivTweener compares it for equality with its
        // ScriptName, while CoinsUiPunch looks for "atomPunch" anywhere in it.
        case T::KivTweenScriptCall: KivEvents::raise(KivEvents::KivTweenCall, kivActionScriptIDName); break;
    }
}

STUNTLINE_COMPONENT(KivButton);
