// The ride's on-screen pads ride the bike of "scene1" by touch, as the arrow keys do.
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Motorcycle_Controller.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(RideControls, HoldingTheGasPadDrivesTheBikeAndLiftingItLetsTheThrottleGo) {
    TestRuntime rt;
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    Screen::setResolution(1280, 720, true);
    GameMenuManager::modeNum = 1;
    GameMenuManager::levelNum = 1;
    GameMenuManager::player = 1;
    SceneManager::loadScene("scene1");
    GameObject* controls = nullptr;
    for (int frame = 0; frame < 600 && !controls; ++frame) {
        rt.stepFrames(1);
        controls = GameObject::find("controls");
    }
    ASSERT_NE(controls, nullptr) << "the intro hands over to the ride";
    auto* bike = Object::findObjectOfType<Motorcycle_Controller>();
    ASSERT_TRUE(bike && bike->body);
    const float start = bike->body->position().x;

    // The gas pad sits 110 px in from the bottom right corner, 100 px up.
    auto& input = rt.runtime().module<InputSystem>();
    input.touch(1, TouchPhase::Began, {1170, 100});
    rt.stepFrames(1);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 1.0f);
    rt.stepSeconds(2.0);
    ASSERT_EQ(Object::findObjectOfType<Motorcycle_Controller>(), bike) << "a touch on a pad is no respawn request";
    EXPECT_GT(bike->body->position().x - start, 5.0f);

    input.touch(1, TouchPhase::Ended, {1170, 100});
    rt.stepFrames(1);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0.0f);
}
