/*
 * Presses on-screen pads with simulated touches and checks what the game then reads from the
 * "Horizontal" axis. Each test feeds a touch to the input system, steps one frame so that the pads
 * react, and reads the axis through Input, as game code would. Whether a pad is held depends on
 * where the finger is now, not only on where it went down. With both pads held, the later press
 * decides the value.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualAxisButton.h"
#include "tests/support/ScreenElement.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Two ride pads on an 800 × 600 screen: "left" (Horizontal −1) at x 100 and "right" (+1) at x 300.
class VirtualAxisButtonTest : public ::testing::Test {
protected:
    // The pads are 150 wide, so "left" spans x 25 to 175 and "right" 225 to 375: no touch can land
    // on both.
    VirtualAxisButtonTest() {
        Screen::setResolution(800, 600, true);
        canvas_ = GameObject::createUI("Canvas");
        canvas_->addComponent<Canvas>();
        left = pad("left", {100, 100}, -1.0f);
        right = pad("right", {300, 100}, 1.0f);
        rt.stepFrames(1);
    }

    VirtualAxisButton* pad(const std::string& name, Vector2 centre, float value) {
        GameObject* o = screenElement(canvas_, name, centre, {150, 150});
        o->addComponent<Image>();
        auto* b = o->addComponent<VirtualAxisButton>();
        b->axisValue = value;
        return b;
    }

    // Each touch event gets a frame of its own, so expectations after a call see its effect, and
    // two calls in a row are never merged into one frame.
    void finger(int id, TouchPhase phase, Vector2 at) {
        input().touch(id, phase, at);
        rt.stepFrames(1);
    }
    InputSystem& input() { return rt.runtime().module<InputSystem>(); }
    float horizontal() { return Input::getAxisRaw("Horizontal"); }

    TestRuntime rt;
    GameObject* canvas_ = nullptr;
    VirtualAxisButton* left = nullptr;
    VirtualAxisButton* right = nullptr;
};

}  // namespace

TEST_F(VirtualAxisButtonTest, HoldingAPadHoldsItsAxisUntilTheFingerLifts) {
    finger(0, TouchPhase::Began, {100, 100});
    EXPECT_TRUE(left->isHeld());
    EXPECT_EQ(horizontal(), -1.0f);
    finger(0, TouchPhase::Stationary, {100, 100});
    EXPECT_EQ(horizontal(), -1.0f) << "held, not tapped";
    finger(0, TouchPhase::Ended, {400, 400});
    EXPECT_FALSE(left->isHeld());
    EXPECT_EQ(horizontal(), 0.0f) << "lifting off the pad lets go too";
}

TEST_F(VirtualAxisButtonTest, AFingerSlidingOffAPadLetsGoUntilItSlidesBack) {
    finger(0, TouchPhase::Began, {100, 100});
    finger(0, TouchPhase::Moved, {100, 400});
    EXPECT_FALSE(left->isHeld());
    EXPECT_EQ(horizontal(), 0.0f);
    finger(0, TouchPhase::Moved, {110, 90});
    EXPECT_EQ(horizontal(), -1.0f);
    finger(0, TouchPhase::Ended, {110, 90});
    EXPECT_EQ(horizontal(), 0.0f);
}

TEST_F(VirtualAxisButtonTest, LettingGoOfOnePadHandsTheAxisToTheOtherStillHeld) {
    finger(0, TouchPhase::Began, {100, 100});
    finger(1, TouchPhase::Began, {300, 100});
    // Both pads are held here, and the result is 1 rather than the sum of −1 and 1, which would be
    // 0.
    EXPECT_EQ(horizontal(), 1.0f) << "the last pad pressed wins";
    finger(1, TouchPhase::Ended, {300, 100});
    EXPECT_EQ(horizontal(), -1.0f);
    finger(0, TouchPhase::Ended, {100, 100});
    EXPECT_EQ(horizontal(), 0.0f);
}

TEST_F(VirtualAxisButtonTest, APadHiddenWhileHeldLetsItsAxisGo) {
    finger(0, TouchPhase::Began, {300, 100});
    ASSERT_EQ(horizontal(), 1.0f);
    // No Ended event is sent: the finger stays down, so only the deactivation itself can release
    // the axis.
    right->gameObject().setActive(false);
    rt.stepFrames(1);
    EXPECT_EQ(horizontal(), 0.0f);
}
