// The rides' on-screen pads ride the bikes of both flows by touch and mouse, as the arrow keys do.
#include "app/stuntline/ButtonMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/InputController.h"
#include "game/ride/Motorcycle_Controller.h"
#include "game/ride/bikeController.h"
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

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

namespace {

struct MappedButton {
    float x = 0, y = 0, width = 0, height = 0;  // window pixels from the top left, as the map writes them
};

std::map<std::string, MappedButton> readButtonMap(const std::string& path) {
    std::map<std::string, MappedButton> buttons;
    std::ifstream in(path);
    std::string name;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        MappedButton b;
        if (words >> name >> b.x >> b.y >> b.width >> b.height) buttons[name] = b;
    }
    return buttons;
}

// Where a finger goes on a mapped button: inset from its middle by a fraction of its size, screen pixels from
// the bottom left.
Vector2 pointOn(const MappedButton& b, float dx = 0.0f, float dy = 0.0f) {
    return {b.x + b.width * (0.5f + dx), static_cast<float>(Screen::height()) - (b.y + b.height * (0.5f + dy))};
}

// Each pedal is in the map, whole on the screen, above a bottom banner's 50 px, and its own near every corner.
void expectPedalsClear(const std::map<std::string, MappedButton>& map, const EventSystem& events) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    for (const char* pedal : {"Throttle", "Brake", "LeanBack", "LeanForward"}) {
        SCOPED_TRACE(std::string(pedal) + " at " + std::to_string(Screen::width()) + " x " +
                     std::to_string(Screen::height()));
        ASSERT_TRUE(map.contains(pedal)) << "not in the button map";
        const MappedButton& b = map.at(pedal);
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= width && b.y + b.height <= height - 50);
        for (const Vector2 corner : {Vector2{-0.45f, -0.45f}, {0.45f, -0.45f}, {-0.45f, 0.45f}, {0.45f, 0.45f}}) {
            const Selectable* hit = events.controlAt(pointOn(b, corner.x, corner.y));
            EXPECT_TRUE(hit && hit->gameObject().name() == pedal) << "covered near a corner";
        }
    }
}

}  // namespace

// The framework ride's pedals, held where the button map shows them: the throttle by mouse drives the bike
// and lifting it lets the drive go; the lean pads by touch. Each lies on the screen, whole and uncovered,
// above a bottom banner's 50 px, in a 16:9 window, two 4:3 ones and a large one.
TEST(RideControls, TheFrameworkPedalsRideTheBikeByMouseAndTouch) {
    TestRuntime rt;
    ASSERT_TRUE(rt.useProfile("assets/profiles/framework.yaml"));
    Screen::setResolution(1280, 720, true);
    const std::string mapPath = ::testing::TempDir() + "framework-ride-buttons.txt";
    rt.runtime().addModule(std::make_unique<ButtonMap>(mapPath));
    ASSERT_TRUE(SceneManager::loadScene("AirportLevel_1"));
    auto* bike = static_cast<bikeController*>(nullptr);
    for (int tap = 0; tap < 40 && !(bike && bike->playerState == PlayerStates::Alive); ++tap) {
        rt.tapAt({640, 360});
        rt.stepFrames(3);
        bike = Object::findObjectOfType<bikeController>();
    }
    ASSERT_TRUE(bike && bike->bikeRigidBody && bike->playerState == PlayerStates::Alive) << "taps open the gate";
    rt.stepFrames(2);

    const std::map<std::string, MappedButton> map = readButtonMap(mapPath);
    auto& events = rt.runtime().module<EventSystem>();
    expectPedalsClear(map, events);
    auto* input = Object::findObjectOfType<InputController>();
    ASSERT_NE(input, nullptr);
    auto& pointer = rt.runtime().module<InputSystem>();

    const float start = bike->bikeRigidBody->position().x;
    pointer.pointerDown(pointOn(map.at("Throttle")));
    rt.stepSeconds(3.0);
    EXPECT_EQ(input->VerticalAxis, 1.0f);
    EXPECT_GT(bike->bikeRigidBody->position().x - start, 5.0f) << "the held throttle drives the bike";
    pointer.pointerUp(pointOn(map.at("Throttle")));
    rt.stepFrames(3);
    EXPECT_EQ(input->VerticalAxis, 0.0f) << "lifting lets the throttle go";

    for (const auto& [pad, lean] : {std::pair{"LeanBack", -1.0f}, std::pair{"LeanForward", 1.0f}}) {
        pointer.touch(4, TouchPhase::Began, pointOn(map.at(pad)));
        rt.stepFrames(3);
        EXPECT_EQ(input->horizontalAxis, lean) << pad;
        pointer.touch(4, TouchPhase::Ended, pointOn(map.at(pad)));
        rt.stepFrames(3);
        EXPECT_EQ(input->horizontalAxis, 0.0f) << pad;
    }

    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        Screen::setResolution(width, height, true);
        rt.stepFrames(2);
        expectPedalsClear(readButtonMap(mapPath), events);
    }
}
