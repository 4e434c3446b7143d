/*
 * Feeds keys, button names, direct calls and pointer drags to the input controller and checks the
 * axes, flags and swipe messages that come out. Input first sets a target axis, and the public
 * axis takes that value on the next frame, so the number of frames stepped before a check matters.
 * Swipes are read from one pointer press at a time: toucheCount tells whether it is still tracked,
 * and the hub recorder collects the messages sent.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "game/ride/InputController.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class RiderInput : public ::testing::Test {
protected:
    RiderInput() {
        // The swipe threshold depends on the screen width, so the size is fixed before the
        // controller is made.
        Screen::setResolution(1280, 720, false);
        input = rt.make("InputController")->addComponent<InputController>();
        rt.stepFrames(1);
    }
    InputSystem& system() { return rt.runtime().module<InputSystem>(); }

    // A press at `from`, a drag to `from + delta`, and the release, one frame each.
    void drag(Vector2 from, Vector2 delta) {
        // The pointer is still down when this returns, so that a caller can drag on; the caller
        // has to lift it.
        system().pointerDown(from);
        rt.stepFrames(1);
        system().pointerMove(from + delta);
        rt.stepFrames(1);
    }

    TestRuntime rt;
    RideScene::HubRecorder hub;
    InputController* input = nullptr;
};

}  // namespace

TEST_F(RiderInput, AKeyReachesTheAxisOneFrameLater) {
    EXPECT_EQ(InputController::Static.get(), input);
    rt.pressKey(KeyCode::W);
    // The key's frame moves the target to 1 while the axis stays at 0; the second frame copies it
    // over. The direct call further down sets the target between frames, so one frame is enough
    // there.
    rt.stepFrames(1);
    EXPECT_EQ(input->targetVerticalAxis, 1.0f);
    EXPECT_EQ(input->VerticalAxis, 0.0f);
    rt.stepFrames(1);
    EXPECT_EQ(input->VerticalAxis, 1.0f);

    input->OnBackWardKeyPress();
    EXPECT_EQ(input->horizontalAxis, 0.0f);
    rt.stepFrames(1);
    EXPECT_EQ(input->horizontalAxis, -1.0f);
}

TEST_F(RiderInput, EachKeyMovesOnlyItsOwnAxis) {
    struct Case {
        KeyCode key;
        float vertical, horizontal;
    } cases[] = {
        {KeyCode::UpArrow, 1, 0},    {KeyCode::W, 1, 0}, {KeyCode::DownArrow, -1, 0}, {KeyCode::S, -1, 0},
        {KeyCode::RightArrow, 0, 1}, {KeyCode::D, 0, 1}, {KeyCode::LeftArrow, 0, -1}, {KeyCode::A, 0, -1},
    };
    for (const Case& c : cases) {
        // Clears both targets, so that a case cannot pass on what the one before it left behind.
        input->targetVerticalAxis = input->targetHorizontalAxis = 0.0f;
        rt.pressKey(c.key);
        rt.stepFrames(2);
        EXPECT_EQ(input->VerticalAxis, c.vertical) << KeyCodes::index(c.key);
        EXPECT_EQ(input->horizontalAxis, c.horizontal) << KeyCodes::index(c.key);
        rt.releaseKey(c.key);
        rt.stepFrames(2);
        EXPECT_EQ(input->VerticalAxis, 0.0f) << KeyCodes::index(c.key);
        EXPECT_EQ(input->horizontalAxis, 0.0f) << KeyCodes::index(c.key);
    }
}

TEST_F(RiderInput, AnyReleaseOfAPairZeroesItsAxis) {
    rt.pressKey(KeyCode::UpArrow);
    rt.stepFrames(1);
    rt.pressKey(KeyCode::W);
    rt.stepFrames(1);
    // Held keys are not counted: letting go of W sets the target to 0 although the up arrow is
    // still down, and nothing sets it again.
    rt.releaseKey(KeyCode::W);
    rt.stepFrames(2);
    EXPECT_EQ(input->VerticalAxis, 0.0f) << "Up arrow is still held";

    // Pressed and released within one frame: set and cleared in the same frame.
    rt.pressKey(KeyCode::D);
    rt.releaseKey(KeyCode::D);
    rt.stepFrames(2);
    EXPECT_EQ(input->horizontalAxis, 0.0f);

    rt.pressKey(KeyCode::Space);
    // One frame is enough, because the jump flag is set directly and has no target stage.
    rt.stepFrames(1);
    EXPECT_TRUE(input->isJump);
    rt.releaseKey(KeyCode::Space);
    rt.stepFrames(1);
    EXPECT_FALSE(input->isJump);
}

TEST_F(RiderInput, OnScreenButtonsSetTheirFlagsAndLeftAndRightStayLatched) {
    // "Other" and the empty name match no flag and must do no harm.
    for (const char* name : {"Left", "Right", "Jump", "Down", "Other", ""}) input->Down_Button_Action_Perfrom(name);
    EXPECT_TRUE(input->isLeft && input->isRight && input->isJump && input->isDown);
    // A release clears Jump and Down but leaves Left and Right set, so code reading those two
    // cannot take them for "held now".
    for (const char* name : {"Left", "Right", "Jump", "Down"}) input->UP_Button_Action_Perfrom(name);
    EXPECT_TRUE(input->isLeft);
    EXPECT_TRUE(input->isRight);
    EXPECT_FALSE(input->isJump);
    EXPECT_FALSE(input->isDown);

    input->OnUpwardKeyPress();
    input->OnForwardKeyPress();
    rt.stepFrames(1);
    EXPECT_EQ(input->VerticalAxis, 1.0f);
    EXPECT_EQ(input->horizontalAxis, 1.0f);
    input->OnUpwardAndDownwardKeyRelease();
    input->OnForwardOrBackwardKeyRelease();
    rt.stepFrames(1);
    EXPECT_EQ(input->VerticalAxis, 0.0f);
    EXPECT_EQ(input->horizontalAxis, 0.0f);
}

// On a 1280-pixel screen with the default sensitivity a drag must be longer than 85.33 pixels.
TEST_F(RiderInput, ADragLongerThanTheThresholdIsOneSwipeByItsSlope) {
    // trackingAfter is the toucheCount expected while the pointer is still down: 1 for a press
    // still followed, -1 for one that has swiped, 0 for one that was dropped.
    struct Case {
        Vector2 delta;
        const char* swipe;  // nullptr: none
        int trackingAfter;
    } cases[] = {
        {{85.0f, 0.0f}, nullptr, 1},
        {{86.0f, 0.0f}, "OnSwipeRight:", -1},
        {{-90.0f, 20.0f}, "OnSwipeLeft:", -1},
        {{0.0f, 90.0f}, "OnSwipeUp:", -1},  // a vertical drag has an infinite slope
        {{-40.0f, -90.0f}, "OnSwipeDown:", -1},
        {{70.0f, 70.0f}, nullptr, 0},  // an exact diagonal drops the press
        {{-70.0f, 70.0f}, nullptr, 0},
    };
    // The steeper direction wins and its sign picks the side: (-90, 20) has a slope of about
    // -0.22, so it is a swipe left, while (-40, -90) has 2.25 and goes down.
    for (const Case& c : cases) {
        // The recorder keeps its lines between cases, so each case starts by emptying it.
        hub.lines.clear();
        drag({400.0f, 300.0f}, c.delta);
        EXPECT_EQ(input->toucheCount, c.trackingAfter) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(hub.lines, c.swipe ? std::vector<std::string>{c.swipe} : std::vector<std::string>{})
            << c.delta.x << ", " << c.delta.y;
        // Dragging on sideways in the same press: a short drag still tracked swipes now, nothing else does.
        const Vector2 further = Vector2{400.0f, 300.0f} + Vector2{c.delta.x * 3.0f, c.delta.y};
        // Three times the sideways distance: the 85-pixel drag becomes 255 and now swipes. A press
        // that has already swiped must not send a second message.
        system().pointerMove(further);
        rt.stepFrames(1);
        EXPECT_EQ(hub.lines.size(), c.trackingAfter == 0 ? 0u : 1u) << c.delta.x << ", " << c.delta.y;
        system().pointerUp(further);
        rt.stepFrames(1);
        EXPECT_EQ(input->toucheCount, 0);
    }
    // The swipe flags are not cleared between cases, so all four are set once the table is
    // through.
    EXPECT_TRUE(input->swipeRight && input->swipeLeft && input->swipeUp && input->swipeDown);
    EXPECT_TRUE(input->isJump) << "an upward swipe jumps";
}
