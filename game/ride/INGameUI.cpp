/*
 * Switches the ride's overlays on the hub's start, complete and end events and on button presses,
 * and runs the race clock. startGameTime is the clock's zero: Start sets it, and the start event
 * sets it again, so time spent before that event is not counted. FixedUpdate prints the time since
 * then, and onGameComplete stores it in the static currentRaceTime. Event handlers are added in
 * OnEnable and removed in OnDisable, and the two lists must stay matched.
 */
#include "game/ride/INGameUI.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/base/KivEvents.h"
#include "game/ride/KivTimer.h"

#include <cmath>

namespace {

// The race time is static, so a new INGameUI does not set it back to zero; this registered
// function does.
const ClassState::Registrar reset{[] { INGameUI::currentRaceTime = 0.0f; }};

constexpr float clockRefreshSeconds = 0.1f;
constexpr float magnetSeconds = 20.0f;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void INGameUI::reflect(Reflect<INGameUI>& r) {
    r.inherit<Kiv>()
        .field("TutorialMenu", &INGameUI::TutorialMenu)
        .field("HUD", &INGameUI::HUD)
        .field("ResumeMenu", &INGameUI::ResumeMenu)
        .field("LevelCompleteMenu", &INGameUI::LevelCompleteMenu)
        .field("GameOverMenu", &INGameUI::GameOverMenu)
        .field("GratificationMenu", &INGameUI::GratificationMenu)
        .field("SpeakerOn", &INGameUI::SpeakerOn)
        .field("SpeakerOff", &INGameUI::SpeakerOff)
        .field("RetryCountText", &INGameUI::RetryCountText)
        .field("LevelTime", &INGameUI::LevelTime)
        .field("MagnetTimer", &INGameUI::MagnetTimer)
        .field("startGameTime", &INGameUI::startGameTime)
        .field("timeUpdate", &INGameUI::timeUpdate)
        .method("magnetTimerExample", &INGameUI::magnetTimerExample);
}

std::string INGameUI::raceClock(float seconds) {
    // As a time span: whole milliseconds, then its minutes (0-59), seconds and milliseconds parts.
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // Rounding before the split lets a carry through: 59.9996 s becomes 60000 ms and prints as 1
    // minute, 0 seconds. 3725.5 s is 62 whole minutes and prints as "2M:  5S:  500Ms". The parts
    // are not padded with zeros.
    const long long minutes = ms / 60000 % 60;
    const long long secs = ms / 1000 % 60;
    const long long millis = ms % 1000;
    return std::to_string(minutes) + "M:  " + std::to_string(secs) + "S:  " + std::to_string(millis) + "Ms";
}

void INGameUI::hideRideMenus() {
    // The tutorial and game-over menus are left as they are, so callers that need them changed do
    // it themselves.
    setActive(HUD, false);
    setActive(LevelCompleteMenu, false);
    setActive(ResumeMenu, false);
}

void INGameUI::Awake() {
    setActive(TutorialMenu, true);
    hideRideMenus();
}

void INGameUI::OnEnable() {
    KivEvents::OnGameStart.subscribe(this, &INGameUI::onGameStart);
    KivEvents::OnGameComplete.subscribe(this, &INGameUI::onGameComplete);
    KivEvents::OnGameEnd.subscribe(this, &INGameUI::onGameEnd);
    // Repeats the state Awake sets, so switching the component off and on also goes back to the
    // tutorial.
    hideRideMenus();
    Kiv::OnEnable();
    // Retry and Mainmenu can be pressed while the resume menu holds the time scale at 0, and
    // neither restores it.
    Time::setTimeScale(1.0f);
    setActive(TutorialMenu, true);
}

void INGameUI::OnDisable() {
    KivEvents::OnGameStart.unsubscribe(this, &INGameUI::onGameStart);
    KivEvents::OnGameComplete.unsubscribe(this, &INGameUI::onGameComplete);
    KivEvents::OnGameEnd.unsubscribe(this, &INGameUI::onGameEnd);
    Kiv::OnDisable();
}

void INGameUI::Start() { startGameTime = Time::timeSinceLevelLoad(); }

void INGameUI::Update() {
    // Rebuilt from Kiv's counters every frame, so no event is needed when they change; 2 left of 3
    // reads "2 / 3".
    if (RetryCountText)
        RetryCountText->setText(std::to_string(Kiv::RetryCountLeft) + " / " + std::to_string(Kiv::TotalRetryCount));
}

// Runs in the physics step, so a paused ride keeps its last clock text.
void INGameUI::FixedUpdate() {
    const float now = Time::timeSinceLevelLoad();
    // Limits the text to one rebuild per 0.1 s of level time, although the physics step may run
    // more often.
    if (now - timeUpdate < clockRefreshSeconds) return;
    if (LevelTime) LevelTime->setText(raceClock(now - startGameTime));
    timeUpdate = now;
}

void INGameUI::onGameStart(const Sender&, const EventArgs&) {
    setActive(HUD, true);
    setActive(LevelCompleteMenu, false);
    setActive(ResumeMenu, false);
    startGameTime = Time::timeSinceLevelLoad();
}

void INGameUI::onGameComplete(const Sender&, const EventArgs&) {
    Debug::log("yeah");
    setActive(HUD, false);
    setActive(LevelCompleteMenu, true);
    currentRaceTime = Time::timeSinceLevelLoad() - startGameTime;
}

void INGameUI::onGameEnd(const Sender&, const EventArgs&) {
    hideRideMenus();
    setActive(GameOverMenu, true);
}

void INGameUI::OnButtonClick(const Sender& sender, const EventArgs&) {
    // Buttons are told apart by the sender's text alone, so the scene's strings must match these
    // exactly, capitals included; any other text is ignored.
    const std::string name = sender.text();
    if (name == "Pause") {
        setActive(ResumeMenu, true);
        setActive(HUD, false);
        Time::setTimeScale(0.0f);
    } else if (name == "Resume") {
        setActive(ResumeMenu, false);
        setActive(HUD, true);
        Time::setTimeScale(1.0f);
    } else if (name == "Retry" || name == "Restart") {
        LoadScene(SceneManager::getActiveScene().name());
        Kiv::GameRestart = true;
    } else if (name == "Mainmenu") {
        LoadScene("MainMenu");
    } else if (name == "SoundOFF") {
        // Muting leaves SpeakerOn showing and SpeakerOff hidden, and SoundON swaps them, so one of
        // the two shows once either has been pressed.
        KivEvents::raise(KivEvents::MuteSound);
        setActive(SpeakerOn, true);
        setActive(SpeakerOff, false);
    } else if (name == "SoundON") {
        KivEvents::raise(KivEvents::playSound);
        setActive(SpeakerOn, false);
        setActive(SpeakerOff, true);
    }
}

void INGameUI::magnetTimerExample() {
    // A second call while the timer runs starts the full 20 seconds again, since StartTimer
    // replaces the earlier end.
    if (MagnetTimer) MagnetTimer->StartTimer(magnetSeconds);
}

STUNTLINE_COMPONENT(INGameUI);
