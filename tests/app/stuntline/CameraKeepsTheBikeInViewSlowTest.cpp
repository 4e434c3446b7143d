// Every level of both flows, ridden by the autopilot: at every frame of the ride the bike is where the
// player looks, inside the follow camera's picture, and no on-screen pedal hides a wheel.
#include "app/stuntline/Autopilot.h"
#include "app/stuntline/MotorcycleAutopilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Motorcycle_Controller.h"
#include "game/ride/bikeController.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float margin = 0.05f;  // of the picture's width and height
// The longest a ride is followed, in simulated seconds: 200 at 60 frames each is 12000 frames. A
// ride still going then fails on its outcome.
constexpr double mostSeconds = 200.0;
constexpr float menuWheelRadius = 0.36f;  // the menu ride's bike templates

// Mode 0 marks a level of the framework flow, which has a scene of its own. The panel levels share
// one scene and are told apart by mode and level.
struct Level {
    std::string flow, scene;
    int mode = 0, level = 0;
};

// 3 worlds of 20 levels and 2 modes of 10 make 80 rides.
std::vector<Level> everyLevel() {
    std::vector<Level> levels;
    for (const char* world : {"Airport", "Forest", "Water"})
        for (int n = 1; n <= 20; ++n)
            levels.push_back({"framework", std::string(world) + "Level_" + std::to_string(n)});
    for (int mode = 1; mode <= 2; ++mode)
        for (int n = 1; n <= 10; ++n) levels.push_back({"panel", "scene1", mode, n});
    return levels;
}

// GoogleTest finds this by its name and argument type, and prints the level in failure messages in
// place of raw bytes.
void PrintTo(const Level& l, std::ostream* out) {
    *out << l.scene;
    if (l.mode) *out << " mode " << l.mode << " level " << l.level;
}

// Test names must be unique and free of spaces, so the panel levels, which share a scene name, are
// named as in Mode2Level7.
std::string levelName(const testing::TestParamInfo<Level>& info) {
    const Level& l = info.param;
    return l.mode ? "Mode" + std::to_string(l.mode) + "Level" + std::to_string(l.level) : l.scene;
}

// Where the point falls in the camera's picture, or a reason it is not in it.
std::string outOfView(const Camera& camera, const Vector3& world) {
    const Vector3 v = camera.worldToViewportPoint(world);
    // Tested first, because a point behind the camera can still project to coordinates that look
    // like the inside of the picture.
    if (v.z <= 0.0f) return "behind the camera";
    // With a margin of 0.05 a coordinate passes from 0.05 to 0.95: a bike at x = 0.97 is in the
    // picture but too near its edge.
    if (v.x < margin || v.x > 1.0f - margin || v.y < margin || v.y > 1.0f - margin)
        return "at (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ") of the picture";
    return "";
}

class CameraKeepsTheBikeInView : public testing::TestWithParam<Level> {
protected:
    void SetUp() override {
        ASSERT_TRUE(rt.useProfile("assets/profiles/" + GetParam().flow + ".yaml"));
        // A fixed size, since the pedals are compared with the wheels in screen pixels.
        Screen::setResolution(1280, 720, true);
        rt.runtime().module<InputSystem>();
    }
    Camera* followCamera() const {
        GameObject* camera = GameObject::find("Main Camera");
        return camera ? camera->getComponent<Camera>() : nullptr;
    }
    void expectInView(const Vector3& bike, double time) {
        Camera* camera = followCamera();
        ASSERT_NE(camera, nullptr);
        const std::string where = outOfView(*camera, bike);
        // The count goes up only for a frame with the bike out of view, and only the first is
        // described. The total is checked when the ride is over, so one long miss does not flood
        // the output.
        if (where.empty() || ++misses > 1) return;
        ADD_FAILURE() << "at " << time << " s the bike at x = " << bike.x << ", y = " << bike.y << " is " << where;
    }

    // Each on-screen control the ride shows (the framework's pedals or the menu ride's pads) must leave the
    // wheels in sight: neither the middle nor the rim's outer points of a wheel under one.
    void expectWheelClearOfPedals(const std::string& pedalsPath, const Vector3& wheel, float radius, double time) {
        GameObject* pedals = GameObject::find(pedalsPath);
        Camera* camera = followCamera();
        // Controls that are not in the scene hide nothing, so their absence is no failure here.
        if (!pedals || !camera) return;
        // The hub and the four rim points left, right, below and above it. They are offset in
        // world x and y, so the wheel's own spin does not matter.
        for (const Vector3& rim : {Vector3{0, 0, 0}, Vector3{-radius, 0, 0}, Vector3{radius, 0, 0},
                                   Vector3{0, -radius, 0}, Vector3{0, radius, 0}}) {
            const Vector3 at = camera->worldToScreenPoint(wheel + rim);
            for (const Transform* pedal : pedals->transform().children()) {
                const auto* rect = dynamic_cast<const RectTransform*>(pedal);
                // Children without a rectangle are skipped. As above, only real hits are counted
                // and only the first is reported; a point under two pedals counts twice.
                if (!rect || !Canvas::screenRectOf(*rect).contains({at.x, at.y}) || ++hidden > 1) continue;
                ADD_FAILURE() << "at " << time << " s a wheel passes under " << pedal->gameObject().name() << " at ("
                              << at.x << ", " << at.y << ")";
            }
        }
    }

    TestRuntime rt;
    int misses = 0, hidden = 0;
};

}  // namespace

TEST_P(CameraKeepsTheBikeInView, AllTheRide) {
    const Level& level = GetParam();
    if (level.flow == "framework") {
        Autopilot& pilot = Autopilot::install(rt.runtime());
        ASSERT_TRUE(SceneManager::loadScene(level.scene));
        double t = 0.0;
        for (; t < mostSeconds && !pilot.rideEnded(); t += 1.0 / 60.0) {
            rt.stepFrames(1);
            // Looked up anew each frame, so frames in which no bike exists are passed over.
            auto* bike = Object::findObjectOfType<bikeController>();
            // A fall stops the camera on purpose until the respawn.
            if (bike && bike->playerState == PlayerStates::Alive && bike->canDetectFall && bike->bikeRigidBody) {
                expectInView(bike->bikeRigidBody->position(), t);
                // The two lists are paired by index, the mesh giving the wheel's place and the
                // collider its radius, so the loop stops at the shorter one.
                for (size_t i = 0; i < bike->WheelMesh.size() && i < bike->wheelColliders.size(); ++i)
                    if (bike->WheelMesh[i] && bike->wheelColliders[i])
                        expectWheelClearOfPedals("IngameUI/HUD/Pedals", bike->WheelMesh[i]->position(),
                                                 bike->wheelColliders[i]->radius(), t);
            }
        }
        // Also guards the checks above: a ride that stopped early or ran out of time has shown
        // only part of the level.
        EXPECT_EQ(pilot.outcomeName(), "complete") << "after " << t << " s";
    } else {
        // The scene name is the same for all panel levels, so these statics choose the ride and
        // must be set before the scene loads.
        GameMenuManager::modeNum = level.mode;
        GameMenuManager::levelNum = level.level;
        GameMenuManager::player = 1;
        MotorcycleAutopilot& pilot = MotorcycleAutopilot::install(rt.runtime());
        ASSERT_TRUE(SceneManager::loadScene(level.scene));
        double t = 0.0;
        for (; t < mostSeconds && pilot.outcome() == MotorcycleAutopilot::Outcome::Riding; t += 1.0 / 60.0) {
            rt.stepFrames(1);
            GameObject* controls = GameObject::find("controls");
            auto* bike = Object::findObjectOfType<Motorcycle_Controller>();
            // Frames after a crash are left out, as are those before the controls and the bike
            // exist.
            if (controls && bike && bike->body && !Motorcycle_Controller::crashed) {
                expectInView(bike->body->position(), t);
                for (const Ref<Rigidbody>& wheel : {bike->frontWheel, bike->rearWheel})
                    if (wheel) expectWheelClearOfPedals("mobile buttons", wheel->position(), menuWheelRadius, t);
            }
        }
        EXPECT_EQ(pilot.outcome(), MotorcycleAutopilot::Outcome::Complete) << "after " << t << " s";
    }
    // The helpers report only the first case of each kind; these totals tell how many there were.
    EXPECT_EQ(misses, 0) << "frames with the bike out of the picture";
    EXPECT_EQ(hidden, 0) << "points of a wheel under a pedal";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CameraKeepsTheBikeInView, testing::ValuesIn(everyLevel()), levelName);
