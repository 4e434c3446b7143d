/*
 * Checks how queued input events become the per-frame state that Input reports: keys, named
 * buttons, axes, touches and acceleration. Tests inject events into the InputSystem and then step
 * a frame, since injected events become visible when the next frame begins. Down and up states
 * last for one frame, while held state lasts until the release. The mouse also appears as a touch,
 * and a touch also drives the mouse, so several tests read both sides.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class InputSystemTest : public ::testing::Test {
protected:
    TestRuntime rt;
    // Initialised from rt, so it must stay declared after it: members are built in the order of
    // their declaration.
    InputSystem& input = rt.runtime().module<InputSystem>();

    void frame() { rt.stepFrames(1); }
};

struct KeyState {
    bool held, down, up;
    // The defaulted comparison checks the three flags together, so one EXPECT_EQ covers a key's
    // whole state.
    bool operator==(const KeyState&) const = default;
};

KeyState space() {
    return {Input::getKey(KeyCode::Space), Input::getKeyDown(KeyCode::Space), Input::getKeyUp(KeyCode::Space)};
}

TEST_F(InputSystemTest, KeyIsPressedHeldAndReleasedInTheRightFrames) {
    enum Action { None, Press, Release, PressAndRelease };
    // Each row is one frame: the action is injected, the frame is stepped and the state compared.
    // When press and release fall in the same frame, down and up are both true while held is
    // false, so a quick press is not lost.
    const struct Step {
        Action action;
        KeyState expected;
    } steps[] = {
        {None, {false, false, false}},          {Press, {true, true, false}},    {None, {true, false, false}},
        {None, {true, false, false}},           {Release, {false, false, true}}, {None, {false, false, false}},
        {PressAndRelease, {false, true, true}}, {None, {false, false, false}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // The press goes in before the release, so the combined action reaches the system in its
        // natural order.
        if (steps[i].action == Press || steps[i].action == PressAndRelease) input.pressKey(KeyCode::Space);
        if (steps[i].action == Release || steps[i].action == PressAndRelease) input.releaseKey(KeyCode::Space);
        frame();
        EXPECT_EQ(space(), steps[i].expected) << "step " << i;
        // Jump follows Space in every row, so the named button must show the same frames as the
        // key.
        EXPECT_EQ(Input::getButton("Jump"), steps[i].expected.held) << "step " << i;
        EXPECT_EQ(Input::getButtonDown("Jump"), steps[i].expected.down) << "step " << i;
        EXPECT_EQ(Input::anyKeyDown(), steps[i].expected.down) << "step " << i;
    }
}

// A consumed press reads as nothing from then on, its release included; the next press is seen again.
TEST_F(InputSystemTest, AConsumedPressAndItsReleaseGoUnseen) {
    input.pressKey(KeyCode::Space);
    frame();
    // Consuming comes after the frame, when the press is already visible, and it must hide the
    // state at once.
    input.consumeKey(KeyCode::Space);
    EXPECT_EQ(space(), (KeyState{false, false, false})) << "consumed in its own frame";
    frame();
    input.releaseKey(KeyCode::Space);
    frame();
    EXPECT_EQ(space(), (KeyState{false, false, false})) << "its release";
    input.pressKey(KeyCode::Space);
    input.releaseKey(KeyCode::Space);
    frame();
    input.consumeKey(KeyCode::Space);
    EXPECT_EQ(space(), (KeyState{false, false, false})) << "pressed and released in one frame";
    // Consuming hides one press and not the key itself, so a new press shows up as usual.
    input.pressKey(KeyCode::Space);
    frame();
    EXPECT_EQ(space(), (KeyState{true, true, false})) << "the next press";
}

TEST_F(InputSystemTest, JoystickButtonsAndTheBackKeyFeedNamedButtons) {
    input.pressKey(KeyCode::JoystickButton0);
    input.pressKey(KeyCode::Escape);
    frame();
    EXPECT_TRUE(Input::getKey(KeyCode::JoystickButton0));
    // One joystick button feeds both Submit and Fire1, and Escape feeds Cancel. Jump stays up
    // because neither key belongs to it.
    EXPECT_TRUE(Input::getButtonDown("Submit"));
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_TRUE(Input::getButtonDown("Cancel"));
    EXPECT_FALSE(Input::getButton("Jump"));
    EXPECT_FALSE(Input::getButton("NoSuchButton"));
    EXPECT_TRUE(rt.log().contains("Input button NoSuchButton is not set up"));
}

TEST_F(InputSystemTest, HorizontalAxisRampsSnapsAndFallsBack) {
    // Sensitivity is a rate per second, so one frame at 60 fps moves the axis by a sixtieth of it.
    const float perFrame = InputAxis::sensitivity / 60.0f;
    input.pressKey(KeyCode::RightArrow);
    frame();
    EXPECT_NEAR(Input::getAxis("Horizontal"), perFrame, 1e-4f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
    rt.stepFrames(25);
    // Exact equality holds because the ramp stops at 1 instead of overshooting.
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);

    // The opposite direction snaps through zero rather than gliding back.
    input.releaseKey(KeyCode::RightArrow);
    input.pressKey(KeyCode::A);
    frame();
    // The value starts again from zero. Gliding back from 1 would have left it just below 1 after
    // a single frame.
    EXPECT_NEAR(Input::getAxis("Horizontal"), -perFrame, 1e-4f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), -1.0f);

    // Both directions cancel; gravity pulls the value back to rest.
    input.pressKey(KeyCode::D);
    // The value is one frame's step away from rest, so three frames are enough to bring it to
    // exactly zero.
    rt.stepFrames(3);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
}

TEST_F(InputSystemTest, VirtualAxisHoldsUntilClearedAndTheLargerInputWins) {
    Input::setVirtualAxis("Vertical", 0.5f);
    frame();
    // A virtual value is taken as it is, without the ramp that keys go through.
    EXPECT_EQ(Input::getAxis("Vertical"), 0.5f);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0.5f);
    input.pressKey(KeyCode::UpArrow);
    rt.stepFrames(30);
    // The key ramps up to 1 and beats the virtual 0.5. After its release the key's part falls
    // back, and the virtual value shows again because it was never cleared.
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    input.releaseKey(KeyCode::UpArrow);
    rt.stepFrames(30);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.5f);
    Input::clearVirtualAxis("Vertical");
    // No frame is stepped in between: clearing takes effect at once.
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);

    // Setting a virtual value is enough to make a new axis name readable. Steer was never set, so
    // it reads 0 and logs a message.
    Input::setVirtualAxis("Throttle", -0.25f);
    EXPECT_EQ(Input::getAxis("Throttle"), -0.25f);
    EXPECT_EQ(Input::getAxis("Steer"), 0.0f);
    EXPECT_TRUE(rt.log().contains("Input axis Steer is not set up"));
}

TEST_F(InputSystemTest, TapBeginsInOneFrameAndEndsInTheNext) {
    // One call queues both the press and the lift, but the lift is held back a frame so that Began
    // and Ended can each be seen.
    input.tap({100.0f, 200.0f});
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).position, Vector2(100.0f, 200.0f));
    EXPECT_EQ(Input::getTouch(0).tapCount, 1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 200.0f, 0.0f));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, QuickTapsNearbyCountUpAndAPauseStartsAgain) {
    const struct Tap {
        Vector2 at;
        double waitSeconds;
        int tapCount;
    } taps[] = {
        {{100, 100}, 0.0, 1}, {{110, 105}, 0.1, 2}, {{105, 100}, 0.2, 3}, {{400, 100}, 0.1, 1}, {{400, 100}, 1.0, 1}};
    for (const Tap& t : taps) {
        rt.stepSeconds(t.waitSeconds);
        input.tap(t.at);
        frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::getTouch(0).tapCount, t.tapCount) << t.at.x << " after " << t.waitSeconds;
        // Two more frames let the touch end and leave the list, so the next round again finds
        // exactly one.
        rt.stepFrames(2);
    }
}

TEST_F(InputSystemTest, DraggedPointerMovesThenStaysStill) {
    input.pointerDown({10.0f, 10.0f});
    frame();
    input.pointerMove({30.0f, 15.0f});
    input.pointerMove({40.0f, 20.0f});
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // Two moves in one frame add up: from (10,10) to (40,20) is (30,10), measured from the
    // previous frame and not from the first move.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(30.0f, 10.0f));
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::getMouseButton(0));
    input.pointerUp({40.0f, 20.0f});
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputSystemTest, RealFingersReplaceTheMouseAndMultiTouchCanBeOff) {
    // The mouse goes down in the same frame as two fingers, yet the count is 2, because real
    // touches hide the mouse's own.
    input.pointerDown({5.0f, 5.0f});
    input.touch(3, TouchPhase::Began, {50.0f, 60.0f});
    input.touch(4, TouchPhase::Began, {70.0f, 80.0f});
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    EXPECT_EQ(Input::getTouch(1).position, Vector2(70.0f, 80.0f));
    Input::setMultiTouchEnabled(false);
    // The switch acts on the current frame's list without a step, leaving the first finger.
    EXPECT_EQ(Input::touchCount(), 1);

    input.touch(3, TouchPhase::Canceled, {50.0f, 60.0f});
    input.touch(4, TouchPhase::Ended, {70.0f, 80.0f});
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Both fingers have gone while the mouse button was never released, so its touch returns with
    // id 0 at its old place.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0) << "the held mouse is the only touch again";
    EXPECT_EQ(Input::getTouch(0).position, Vector2(5.0f, 5.0f));

    // One touch is present, so index 5 lies out of range; the call must return and log the index.
    Input::getTouch(5);
    EXPECT_TRUE(rt.log().contains("index 5 is out of bounds"));
}

TEST(InputSettings, AccelerationStartsFromTheSettingAndFollowsInjection) {
    TestRuntime rt({.input = {.acceleration = {0.0f, 0.0f, -1.0f}}});
    auto& input = rt.runtime().module<InputSystem>();
    EXPECT_EQ(Input::acceleration(), Vector3(0.0f, 0.0f, -1.0f));
    input.setAcceleration({0.5f, -1.0f, 0.0f});
    // An injected value waits for the next frame, so readings within one frame agree with each
    // other.
    EXPECT_EQ(Input::acceleration(), Vector3(0.0f, 0.0f, -1.0f)) << "applied when the next frame begins";
    rt.stepFrames(1);
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -1.0f, 0.0f));
}

TEST_F(InputSystemTest, PollingWithoutVideoIsHarmless) {
    input.pollSdlEvents();
    // A frame is stepped after polling so that anything the poll had queued would show up as a
    // key.
    frame();
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
