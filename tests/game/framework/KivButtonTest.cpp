/*
 * Releases buttons, or calls their action directly, and checks the effect on objects, the time
 * scale, stored preferences and events. onPointerUp() goes through name matching and the delay,
 * whereas the preference and script call tests use ButtonAction() to see the result at once. The
 * type is chosen before the object is activated because waking checks the references that type
 * needs.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/framework/KivButton.h"
#include "game/ride/KivEvents.h"
#include "platform/android/Vibrator.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {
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
    // "PlayAgain" contains "Play", so this release also fires the other button, which is the one
    // that shows the panel.
    again->onPointerUp();
    EXPECT_TRUE(panel->activeSelf());
    panel->setActive(false);
    // An inactive button takes no part in the matching, so the same release now leaves the panel
    // hidden.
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
    // 0.4 s is inside the 0.5 s delay and the game still runs; at 0.6 s the pause has taken hold.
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
    // For this type levelToLoad holds the number as text, and it is stored as an integer under
    // "PlayerIndex".
    rider->levelToLoad = "2";
    rider->ButtonAction();
    EXPECT_EQ(PlayerPrefs::getInt("PlayerIndex"), 2);
    KivButton* level = button(rt, "Level", KivButton::ButtonType::SetPlayerPrefence);
    // Here stringValue is the key and levelToLoad the value stored under it.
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
    // Neither button is given its reference, and the reports come from activation inside button(),
    // without a release.
    button(rt, "Toggle", KivButton::ButtonType::ScriptActive);
    button(rt, "Show", KivButton::ButtonType::TargetActiveOnly);
    EXPECT_TRUE(rt.log().contains("Toggle plz give reference to behaviour variable"));
    EXPECT_TRUE(rt.log().contains("Show plz give reference to ObjectToActivate variable"));
}
