/*
 * Turns keys, on-screen buttons and the primary pointer into axes, flags and swipe events for the
 * ride. Key and button handlers write the target axes, and Update copies these to the published
 * axes before it reads the current frame's keys. The pointer side is a small state machine in
 * toucheCount: a press starts tracking, a long enough drag is classified by its slope, and the
 * release makes it ready again. Other code reaches the component through Static, which refers to
 * the instance whose Start ran last.
 */
#include "game/ride/InputController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/base/KivEvents.h"

#include <cmath>

namespace {

constexpr float tapSlopPixels = 10.0f;
constexpr float doubleTapHoldSeconds = 0.3f;

// Static outlives any one scene's component, so the reference is dropped by a registered reset.
const ClassState::Registrar reset{[] { InputController::Static = nullptr; }};

bool anyKeyDown(KeyCode a, KeyCode b) { return Input::getKeyDown(a) || Input::getKeyDown(b); }
bool anyKeyUp(KeyCode a, KeyCode b) { return Input::getKeyUp(a) || Input::getKeyUp(b); }

}  // namespace

void InputController::reflect(Reflect<InputController>& r) {
    r.field("tSensitivity", &InputController::tSensitivity)
        .method("OnUpwardKeyPress", &InputController::OnUpwardKeyPress)
        .method("OnDownwardKeyPress", &InputController::OnDownwardKeyPress)
        .method("OnUpwardAndDownwardKeyRelease", &InputController::OnUpwardAndDownwardKeyRelease)
        .method("OnForwardKeyPress", &InputController::OnForwardKeyPress)
        .method("OnBackWardKeyPress", &InputController::OnBackWardKeyPress)
        .method("OnForwardOrBackwardKeyRelease", &InputController::OnForwardOrBackwardKeyRelease)
        .method("Down_Button_Action_Perfrom", &InputController::Down_Button_Action_Perfrom)
        .method("UP_Button_Action_Perfrom", &InputController::UP_Button_Action_Perfrom);
}

void InputController::Down_Button_Action_Perfrom(const std::string& ButtonName) {
    if (ButtonName == "Left") isLeft = true;
    if (ButtonName == "Right") isRight = true;
    if (ButtonName == "Jump") isJump = true;
    if (ButtonName == "Down") isDown = true;
}

// Left and Right are latched: releasing them leaves the flags set.
void InputController::UP_Button_Action_Perfrom(const std::string& ButtonName) {
    if (ButtonName == "Jump") isJump = false;
    if (ButtonName == "Down") isDown = false;
}

void InputController::Start() {
    Static = this;
    swipe_Initial_X = swipe_Initial_Y = swipe_Final_X = swipe_Final_Y = 0.0f;
    present_Input_X = present_Input_Y = 0.0f;
}

void InputController::Update() {
    // What changed during the last frame is published now, so the bike sees a key one frame late.
    horizontalAxis = targetHorizontalAxis;
    VerticalAxis = targetVerticalAxis;
    trackTaps();
    readKeys();
    trackSwipe();
    // Runs after trackSwipe so that the drag is measured to this frame's pointer, and before the
    // release is handled so that a swipe finished on the release frame still counts.
    if (toucheCount == 1) recogniseSwipe();
    if (Input::getMouseButtonUp(0)) toucheCount = 0;
}

void InputController::trackTaps() {
    // The press position is kept for the release to be compared with: a pointer that moved 6
    // pixels across and 8 down is exactly 10 away and still counts as a tap.
    if (Input::getMouseButtonDown(0)) startMousePosition = Input::mousePosition();
    if (Input::getMouseButtonUp(0) && glm::length(Input::mousePosition() - startMousePosition) <= tapSlopPixels)
        doubleTap = true;
    if (Input::touchCount() > 0 && Input::getTouch(0).tapCount > 1) doubleTap = true;
    const float now = Time::timeSinceLevelLoad();
    if (now - lastThrowTime > doubleTapHoldSeconds && doubleTap) {
        doubleTap = false;
        lastThrowTime = now;
    }
}

void InputController::readKeys() {
    // The axes follow key edges, not held keys, so the latest press wins: holding W and then
    // pressing S gives -1. The value then stays until another press or a release changes it.
    if (anyKeyDown(KeyCode::UpArrow, KeyCode::W)) targetVerticalAxis = 1.0f;
    if (anyKeyDown(KeyCode::DownArrow, KeyCode::S)) targetVerticalAxis = -1.0f;
    if (anyKeyDown(KeyCode::RightArrow, KeyCode::D)) targetHorizontalAxis = 1.0f;
    if (anyKeyDown(KeyCode::LeftArrow, KeyCode::A)) targetHorizontalAxis = -1.0f;
    // A release zeroes the axis even while the other key of the pair is still held.
    if (anyKeyUp(KeyCode::UpArrow, KeyCode::DownArrow) || anyKeyUp(KeyCode::W, KeyCode::S)) targetVerticalAxis = 0.0f;
    if (anyKeyUp(KeyCode::LeftArrow, KeyCode::RightArrow) || anyKeyUp(KeyCode::D, KeyCode::A))
        targetHorizontalAxis = 0.0f;
    // Space writes the same flag as the on-screen Jump button, so releasing either one ends a jump
    // held by the other.
    if (Input::getKeyDown(KeyCode::Space)) isJump = true;
    if (Input::getKeyUp(KeyCode::Space)) isJump = false;
}

void InputController::trackSwipe() {
    const Vector3 pointer = Input::mousePosition();
    // A press is taken up only from the idle state. Start and end begin at the same point, so the
    // first frame's distance is 0 and cannot make a swipe.
    if (Input::getMouseButtonDown(0) && toucheCount == 0) {
        swipe_Initial_X = swipe_Final_X = pointer.x;
        swipe_Initial_Y = swipe_Final_Y = pointer.y;
        toucheCount = 1;
    } else if (toucheCount == 1) {
        swipe_Final_X = pointer.x;
        swipe_Final_Y = pointer.y;
    }
}

void InputController::recogniseSwipe() {
    const float dx = swipe_Final_X - swipe_Initial_X;
    const float dy = swipe_Final_Y - swipe_Initial_Y;
    present_Input_X = dx;
    present_Input_Y = dy;
    // A vertical drag has an infinite slope and counts as up or down.
    angle = dy / dx;
    swipe_Distance = std::sqrt(dx * dx + dy * dy);
    // The threshold scales with the screen: at 1080 pixels wide and a tSensitivity of 15, a drag
    // must exceed 72 pixels, and a higher tSensitivity shortens it. Shorter drags return with
    // tracking still on, so a slow drag can become a swipe later. A pointer that has not moved
    // makes angle 0/0, which is not a number; its zero distance leaves here before angle is used.
    if (swipe_Distance <= static_cast<float>(Screen::width()) / tSensitivity) return;
    // angle is a slope, not degrees. A drag of 30 across and 90 up has slope 3 and is a swipe up;
    // 90 across and 30 down has about -0.33 and is a swipe right. A slope of exactly 1 or -1 is
    // neither steep nor shallow.
    const bool steep = angle > 1.0f || angle < -1.0f;
    const bool shallow = angle > -1.0f && angle < 1.0f;
    if (dy > 0.0f && steep) {
        swipeUp = true;
        // The jump is set on the instance held in Static, which need not be this one.
        if (Static) Static->isJump = true;
        toucheCount = -1;
        KivEvents::raise(KivEvents::OnSwipeUp);
    } else if (dx > 0.0f && shallow) {
        swipeRight = true;
        KivEvents::raise(KivEvents::OnSwipeRight);
        toucheCount = -1;
    } else if (dx < 0.0f && shallow) {
        swipeLeft = true;
        KivEvents::raise(KivEvents::OnSwipeLeft);
        toucheCount = -1;
    } else if (dy < 0.0f && steep) {
        swipeDown = true;
        KivEvents::raise(KivEvents::OnSwipeDown);
        toucheCount = -1;
    } else {
        // An exact diagonal: the press is dropped without a swipe.
        toucheCount = 0;
    }
}

STUNTLINE_COMPONENT(InputController);
