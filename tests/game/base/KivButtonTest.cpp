/*
 * Tests a button component whose selected type decides what a release does, from pausing the game
 * to loading a scene. Plain tests build it with button() and call onPointerUp(), which goes
 * through the release broadcast, or ButtonAction(), which runs the action alone. The TappedButton
 * fixture sends real taps and submits through a canvas instead. Heard collects the hub
 * notifications in the order they were raised, so tests can compare the whole sequence.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "platform/android/Vibrator.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {
// The type is set while the object is inactive because the component checks the references its
// type needs as it wakes. Callers fill in those references afterwards.
KivButton* button(TestRuntime& rt, const std::string& name, KivButton::ButtonType type) {
    GameObject* o = rt.make(name);
    o->setActive(false);
    auto* b = o->addComponent<KivButton>();
    b->SelectedButtonType = type;
    o->setActive(true);
    return b;
}
}  // namespace

TEST(KivButton, AReleaseFiresEveryActiveButtonWhoseNameItContains) {
    TestRuntime rt;
    GameObject* panel = rt.make("Panel");
    panel->setActive(false);
    KivButton* play = button(rt, "Play", KivButton::ButtonType::TargetActiveOnly);
    play->ObjectToActivate = panel;
    KivButton* again = button(rt, "PlayAgain", KivButton::ButtonType::EventGenerator);
    // The release is broadcast under the name "PlayAgain", which contains "Play", so the other
    // button runs too and opens the panel. Once that button's object is inactive, the same release
    // leaves the panel closed.
    again->onPointerUp();
    EXPECT_TRUE(panel->activeSelf());
    panel->setActive(false);
    play->gameObject().setActive(false);
    again->onPointerUp();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(KivButton, ActionsRunAfterTheirDelayInGameTimeAndVibrate) {
    TestRuntime rt;
    KivButton* pause = button(rt, "Pause", KivButton::ButtonType::GamePaused);
    pause->DelayInAction = 0.5f;
    pause->canVibrate = true;
    pause->onPointerUp();
    // 0.4 s is short of the 0.5 s delay and 0.6 s is past it. The clock stops only when the action
    // runs, so it does not hold up its own delay.
    rt.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    rt.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    ASSERT_EQ(Vibrator::calls().size(), 1u);
    EXPECT_EQ(Vibrator::calls()[0].milliseconds, 5);
}

TEST(KivButton, PreferenceAndScriptCallActions) {
    TestRuntime rt;
    KivButton* rider = button(rt, "Rider2", KivButton::ButtonType::SetPlayerPrefenceInt);
    // The integer type parses levelToLoad and stores it under the fixed key PlayerIndex. The
    // string type below takes its key from stringValue and stores levelToLoad as it stands.
    rider->levelToLoad = "2";
    rider->ButtonAction();
    EXPECT_EQ(PlayerPrefs::getInt("PlayerIndex"), 2);
    KivButton* level = button(rt, "Level", KivButton::ButtonType::SetPlayerPrefence);
    level->stringValue = "LevelName";
    level->levelToLoad = "AirportLevel_1";
    level->ButtonAction();
    EXPECT_EQ(PlayerPrefs::getString("LevelName"), "AirportLevel_1");
    EXPECT_TRUE(rt.log().contains("pasing value AirportLevel_1"));
    EXPECT_TRUE(rt.log().contains("PlayerPrefsAirportLevel_1"));

    std::vector<std::string> calls;
    int token = 0;
    KivEvents::KivActionCall.subscribe(&token, [&](const Sender& s, const EventArgs&) { calls.push_back(s.text()); });
    KivButton* call = button(rt, "Call", KivButton::ButtonType::KivActionScriptCall);
    call->kivActionScriptIDName = "OpenShop";
    call->ButtonAction();
    EXPECT_EQ(calls, std::vector<std::string>{"OpenShop"});
}

TEST(KivButton, MissingReferencesAreReportedWhenTheButtonWakes) {
    TestRuntime rt;
    // No action is run here: creating the button with its reference unset is enough to log the
    // message.
    button(rt, "Toggle", KivButton::ButtonType::ScriptActive);
    button(rt, "Show", KivButton::ButtonType::TargetActiveOnly);
    EXPECT_TRUE(rt.log().contains("Toggle plz give reference to behaviour variable"));
    EXPECT_TRUE(rt.log().contains("Show plz give reference to ObjectToActivate variable"));
}

namespace {

// Hub notifications heard, as "event:sender".
struct Heard {
    // One list serves all these events, so lines also keeps the order between different events.
    // The listeners capture this, so a Heard must stay where it was built.
    Heard() {
        const std::pair<KivEvent*, const char*> events[] = {
            {&KivButton::buttonDown, "down"},    {&KivButton::buttonUp, "up"},
            {&KivEvents::MuteSound, "mute"},     {&KivEvents::playSound, "play"},
            {&KivEvents::OpenMoreGames, "more"}, {&KivEvents::KivActionCall, "action"},
            {&KivEvents::KivTweenCall, "tween"}, {&KivEvents::PlaySingleShotSound, "oneShot"}};
        for (auto [event, label] : events)
            event->subscribe(this, [this, label](const Sender& s, const EventArgs&) {
                lines.push_back(std::string(label) + ":" + s.text());
            });
    }
    std::vector<std::string> lines;
};

// A framework button on a UI button, on a 1280 x 720 canvas.
class TappedButton : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the runtime already exists when the
    // resolution is set.
    void SetUp() override { Screen::setResolution(1280, 720, true); }

    // Takes the centre in screen points and subtracts half the resolution, because the anchored
    // position is measured from the canvas centre. {640, 360} becomes {0, 0}, and the 200 x 80
    // button then spans 540 to 740 across and 320 to 400 up.
    KivButton* uiButton(const std::string& name, Vector2 centre) {
        // The canvas is made on first use and shared by later buttons; each test gets a new
        // fixture, so it starts out null again.
        if (!canvas) {
            canvas = GameObject::createUI("Canvas");
            canvas->addComponent<Canvas>();
        }
        GameObject* o = GameObject::createUI(name);
        o->transform().setParent(&canvas->transform(), false);
        auto& rect = static_cast<RectTransform&>(o->transform());
        rect.setAnchoredPosition(centre - Vector2{640, 360});
        rect.setSizeDelta({200, 80});
        o->addComponent<Image>();
        o->addComponent<Button>();
        return o->addComponent<KivButton>();
    }

    // Steps two frames so that both the press and the release have been handled before a test
    // reads heard.
    void tap(Vector2 point) {
        rt.tapAt(point);
        rt.stepFrames(2);
    }

    TestRuntime rt;
    GameObject* canvas = nullptr;
    Heard heard;
};

}  // namespace

TEST_F(TappedButton, ATapBroadcastsPressAndReleaseAndRunsEveryContainedButton) {
    KivButton* again = uiButton("PlayAgain", {640, 360});
    GameObject* panel = rt.make("Panel");
    panel->setActive(false);
    // This button has no rectangle on the canvas, so the tap can reach it only through the release
    // broadcast from "PlayAgain".
    KivButton* play = button(rt, "Play", KivButton::ButtonType::TargetActiveOnly);
    play->ObjectToActivate = panel;
    again->canVibrate = true;
    tap({640, 360});
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"down:PlayAgain", "up:PlayAgain", "oneShot:Click"}));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Vibrator::calls().size(), 1u);

    heard.lines.clear();
    // Well outside the button's area, so neither a press nor a release may be broadcast.
    tap({100, 100});
    EXPECT_TRUE(heard.lines.empty());
}

TEST_F(TappedButton, ADisabledButtonHearsNoTapAndReEnablingDoesNotDoubleIt) {
    KivButton* pause = uiButton("Pause", {640, 360});
    pause->setEnabled(false);
    tap({640, 360});
    EXPECT_TRUE(heard.lines.empty());
    // Enabled, disabled and enabled again: if disabling left a listener behind, the tap below
    // would produce repeated lines.
    pause->setEnabled(true);
    pause->setEnabled(false);
    pause->setEnabled(true);
    tap({640, 360});
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"down:Pause", "up:Pause"}));
}

TEST_F(TappedButton, ASubmitActsOnTheSelectedButtonWithoutABroadcast) {
    KivButton* resume = uiButton("Resume", {640, 360});
    resume->SelectedButtonType = KivButton::ButtonType::Gameresumed;
    Time::setTimeScale(0.0f);
    // With another button selected, the submit must not resume the game; the log names the
    // selected object instead. After the selection moves to the resume button, the same submit
    // restores the time scale.
    EventSystem::current().setSelected(rt.make("Other")->addComponent<Button>());
    resume->getComponent<Button>()->submit();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(rt.log().contains("Other"));

    EventSystem::current().setSelected(resume->getComponent<Button>());
    resume->getComponent<Button>()->submit();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // No "down" or "up" line appears, since a submit skips the broadcast. Nothing follows the
    // colon because the notification carries no sender text.
    EXPECT_EQ(heard.lines, std::vector<std::string>{"play:"});
}

TEST(KivButton, EveryButtonTypeDoesItsOneThing) {
    using T = KivButton::ButtonType;
    using V = std::vector<std::string>;
    // Each row lists everything its type may cause; an empty list means no notification or no
    // opened address. A time scale of 0.5 means that the type left the clock alone.
    struct Case {
        T type;
        V heard;
        V urls;
        float timeScale;
    } cases[] = {
        {T::EventGenerator, {}, {}, 0.5f},
        {T::OpenUrl, {"more:"}, {"https://play.google.com/store/apps/dev?id=stuntline.studio"}, 0.5f},
        {T::GamePaused, {"mute:"}, {}, 0.0f},
        {T::Gameresumed, {"play:"}, {}, 1.0f},
        {T::FbLike, {}, {"https://stuntline.example/community"}, 0.5f},
        {T::StopMusic, {"mute:"}, {}, 0.5f},
        {T::StartMusic, {"play:"}, {}, 0.5f},
        {T::PramoteGame, {}, {"market://details?id=com.stuntline.trials"}, 0.5f},
        {T::OpenReview, {}, {"market://details?id=com.stuntline.game"}, 0.5f},
        {T::KivActionScriptCall, {"action:OpenShop"}, {}, 0.5f},
        {T::KivTweenScriptCall, {"tween:OpenShop"}, {}, 0.5f},
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        V urls;
        // Replacing the opener records the addresses in place of launching them.
        Application::settings().urlOpener = [&urls](const std::string& url) { urls.push_back(url); };
        // Neither 0 nor 1, so a pause, a resume and an untouched clock can be told apart.
        Time::setTimeScale(0.5f);
        Heard heard;
        KivButton* b = button(rt, "Button", c.type);
        b->kivActionScriptIDName = "OpenShop";
        // Called directly, so no press or release is broadcast and heard holds just what the type
        // itself raised.
        b->ButtonAction();
        EXPECT_EQ(heard.lines, c.heard) << int(c.type);
        EXPECT_EQ(urls, c.urls) << int(c.type);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale) << int(c.type);
        EXPECT_FALSE(Application::isQuitRequested()) << int(c.type);
    }
}

TEST(KivButton, TargetAndBehaviourTypesSwitchTheirReferences) {
    TestRuntime rt;
    GameObject* shown = rt.make("Shown");
    GameObject* hidden = rt.make("Hidden");
    shown->setActive(false);
    // The two objects start in the opposite of their expected states, so both checks depend on the
    // action.
    KivButton* swap = button(rt, "Swap", KivButton::ButtonType::TargetActiveDeactiveParent);
    swap->ObjectToActivate = shown;
    swap->ObjectToDeActivate = hidden;
    swap->ButtonAction();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());

    auto* probe = rt.make("Probe")->addComponent<Probe>();
    KivButton* off = button(rt, "Off", KivButton::ButtonType::ScriptDisable);
    KivButton* on = button(rt, "On", KivButton::ButtonType::ScriptActive);
    // Both buttons share one probe: it must first go off and then come back on, so neither check
    // passes by default.
    off->behaviour = probe;
    on->behaviour = probe;
    off->ButtonAction();
    EXPECT_FALSE(probe->enabled());
    on->ButtonAction();
    EXPECT_TRUE(probe->enabled());

    KivButton* quit = button(rt, "Quit", KivButton::ButtonType::ApplicationQuit);
    // Quitting only sets a request here, which is why the test can go on to read the flag and the
    // log.
    quit->ButtonAction();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(rt.log().contains("Exit"));
}

TEST(KivButton, SceneTypesLoadTheNextTheNamedOrTheSameScene) {
    using T = KivButton::ButtonType;
    struct Case {
        T type;
        const char* after;
    } cases[] = {{T::LoadNextLevel, "Second"}, {T::LoadLevel, "Third"}, {T::LoadedLevel, "First"}};
    for (const Case& c : cases) {
        TestRuntime rt;
        const auto scene = [](const char* file) {
            return TestRuntime::sourcePath(std::string("tests/fixtures/scenes/") + file);
        };
        // The order of the list decides what comes next, so "Second" follows "First". "Second" and
        // "Third" use the same file, and the active scene's name tells them apart.
        rt.runtime().scenes().setProfile(
            {"buttons",
             {{"First", scene("first.yaml")}, {"Second", scene("second.yaml")}, {"Third", scene("second.yaml")}}});
        ASSERT_TRUE(SceneManager::loadScene("First"));
        rt.stepFrames(1);
        GameObject* before = GameObject::find("FirstRoot");
        KivButton* b = button(rt, "Go", c.type);
        // Set for all three types, which shows that only LoadLevel goes by it: the other two still
        // end in "Second" and "First".
        b->levelToLoad = "Third";
        b->ButtonAction();
        rt.stepFrames(5);
        EXPECT_EQ(SceneManager::getActiveScene().name(), c.after) << int(c.type);
        if (c.type == T::LoadedLevel) {
            // The name stays "First" when the scene is loaded again, so a different root object is
            // what shows that a reload took place.
            EXPECT_NE(GameObject::find("FirstRoot"), before);
        }
    }
}

TEST(KivButton, ANumberPreferenceThatIsNoNumberLeavesTheStoredValue) {
    TestRuntime rt;
    // Stored as 1 so that a failed parse that wrote 0 would be noticed.
    PlayerPrefs::setInt("PlayerIndex", 1);
    KivButton* rider = button(rt, "Rider", KivButton::ButtonType::SetPlayerPrefenceInt);
    // Covers empty text, a word, trailing letters after a digit, and a number beyond the 32-bit
    // limit of 2147483647.
    for (const char* bad : {"", "two", "2x", "99999999999"}) {
        rider->levelToLoad = bad;
        rider->ButtonAction();
        EXPECT_EQ(PlayerPrefs::getInt("PlayerIndex"), 1) << bad;
    }
    EXPECT_TRUE(rt.log().contains("Rider: 'two' is not a whole number; PlayerIndex left unchanged"));
    // Surrounding spaces and a minus sign are accepted, so -3 is stored.
    rider->levelToLoad = " -3 ";
    rider->ButtonAction();
    EXPECT_EQ(PlayerPrefs::getInt("PlayerIndex"), -3);
}
