/*
 * Feeds pointer input to two rotation components and checks what turns. MyCharacterController
 * turns the model by the angle the pointer sweeps round it, while RotateMu turns the camera rig by
 * the distance dragged. Showcase supplies the scene, with the model centred in the view so that
 * screen positions near the centre hit it.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/framework/MyCharacterController.h"
#include "game/framework/RotateMu.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// A model filling the view of a main camera ten units in front of it, under a camera rig.
struct Showcase {
    TestRuntime& rt;
    GameObject* model;
    GameObject* rig;
    Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};

    explicit Showcase(TestRuntime& runtime) : rt(runtime) {
        rig = rt.make("Rig");
        GameObject* camera = rt.make("Camera");
        camera->setTag("MainCamera");
        camera->addComponent<Camera>();
        camera->transform().setParent(&rig->transform());
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
        model = rt.make("Rider");
        model->addComponent<BoxCollider>()->setSize({40.0f, 40.0f, 1.0f});
    }
    InputSystem& input() { return rt.runtime().module<InputSystem>(); }
    void drag(Vector2 from, Vector2 to) {
        input().pointerDown(from);
        // Frames run between press, move and release so that the components see each as a separate
        // state. Without them the press and the move would arrive together.
        rt.stepFrames(2);
        input().pointerMove(to);
        rt.stepFrames(2);
        input().pointerUp(to);
        rt.stepFrames(1);
    }
};

}  // namespace

TEST(MyCharacterController, DraggingRoundTheModelTurnsItAboutTheUpAxisByTheSweptAngle) {
    TestRuntime rt;
    Showcase s(rt);
    s.model->addComponent<MyCharacterController>();
    // From right of the centre to above it is a quarter turn. Comparing with +90 degrees about the
    // up axis checks the direction as well as the amount.
    s.drag(s.centre + Vector2(100.0f, 0.0f), s.centre + Vector2(0.0f, 100.0f));
    EXPECT_NEAR(Rotation::angle(s.model->transform().rotation(), Rotation::angleAxis(90.0f, Vectors::up)), 0.0f, 0.5f);
}

TEST(MyCharacterController, APressOffTheModelTurnsNothing) {
    TestRuntime rt;
    Showcase s(rt);
    // Far above the view, so the same drag as in the test before starts on empty space.
    s.model->transform().setPosition({0.0f, 100.0f, 0.0f});
    s.model->addComponent<MyCharacterController>();
    s.drag(s.centre + Vector2(100.0f, 0.0f), s.centre + Vector2(0.0f, 100.0f));
    EXPECT_EQ(s.model->transform().rotation(), Vectors::identity);
}

TEST(RotateMu, DraggingAcrossTheObjectSwingsTheCameraRig) {
    TestRuntime rt;
    Showcase s(rt);
    s.model->addComponent<RotateMu>();
    s.drag(s.centre, s.centre + Vector2(50.0f, 0.0f));
    EXPECT_TRUE(rt.log().contains("Hahaha"));
    EXPECT_NEAR(Rotation::angle(s.rig->transform().rotation(), Vectors::identity), 10.0f, 0.5f);  // −2 × 5
    // The angle above has no sign, so the direction needs this separate check.
    EXPECT_LT(s.rig->transform().forward().x, 0.0f);                                              // turned to the left
}
