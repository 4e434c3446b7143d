// The menu ride's autopilot gives up on a ride it cannot go on with, even while the game's clock stands.
#include "app/stuntline/MotorcycleAutopilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(MotorcycleAutopilot, GivesUpOnACrashWithNoReviveEvenWithTheGameClockHeld) {
    TestRuntime rt;
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    Screen::setResolution(1280, 720, true);
    rt.runtime().module<InputSystem>();
    GameMenuManager::modeNum = 1;
    GameMenuManager::levelNum = 1;
    GameMenuManager::player = 1;
    MotorcycleAutopilot::Settings settings;
    settings.giveUpSeconds = 5.0f;
    MotorcycleAutopilot& pilot = MotorcycleAutopilot::install(rt.runtime(), settings);
    SceneManager::loadScene("scene1");
    for (int frame = 0; frame < 600 && !GameObject::find("controls"); ++frame) rt.stepFrames(1);
    ASSERT_NE(GameObject::find("controls"), nullptr) << "the intro hands over to the ride";
    rt.stepSeconds(1.0);

    // The rider's sensor crashes as it does on a hazard. No ad mediator in this runtime: the revive offer
    // has no video, the bike stays crashed behind the failed panel, and the game's clock is held (as the
    // pause panel and a revive video hold it).
    Motorcycle_Controller::crash = true;
    GameObject::find("GamePlayManager")->sendMessage("levelFailed");
    Time::setTimeScale(0.0f);
    int frames = 0;
    for (; frames < 60 * 20 && pilot.outcome() == MotorcycleAutopilot::Outcome::Riding; ++frames) rt.stepFrames(1);
    ASSERT_EQ(pilot.outcome(), MotorcycleAutopilot::Outcome::GaveUp) << "after " << frames << " frames";
    EXPECT_LE(frames, 60 * 6);
    EXPECT_NE(pilot.giveUpReason().find("progress"), std::string::npos) << pilot.giveUpReason();
}
