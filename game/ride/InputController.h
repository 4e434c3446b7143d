#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string>

// The framework ride's input: keys and on-screen buttons become a throttle/brake axis and a lean axis
// (each -1, 0 or 1, published one frame after they change), and each press of the primary pointer can
// make one swipe, which is raised on the hub.
class InputController : public MonoBehaviour {
public:
    static inline Ref<InputController> Static;

    float horizontalAxis = 0.0f;
    float VerticalAxis = 0.0f;
    float targetHorizontalAxis = 0.0f;
    float targetVerticalAxis = 0.0f;
    bool isJump = false;
    bool isDown = false;
    bool isLeft = false;
    bool isRight = false;

    float tSensitivity = 15.0f;
    // 0 idle, 1 tracking a press, -1 the press has had its swipe.
    int toucheCount = 0;
    float swipe_Initial_X = 0.0f, swipe_Initial_Y = 0.0f;
    float swipe_Final_X = 0.0f, swipe_Final_Y = 0.0f;
    float present_Input_X = 0.0f, present_Input_Y = 0.0f;
    float angle = 0.0f;
    float swipe_Distance = 0.0f;
    bool swipeUp = false, swipeDown = false, swipeLeft = false, swipeRight = false;

    Vector3 startMousePosition{0.0f};
    bool doubleTap = false;
    float lastThrowTime = 0.0f;

    static void reflect(Reflect<InputController>& r);

    void OnUpwardKeyPress() { targetVerticalAxis = 1.0f; }
    void OnDownwardKeyPress() { targetVerticalAxis = -1.0f; }
    void OnUpwardAndDownwardKeyRelease() { targetVerticalAxis = 0.0f; }
    void OnForwardKeyPress() { targetHorizontalAxis = 1.0f; }
    void OnBackWardKeyPress() { targetHorizontalAxis = -1.0f; }
    void OnForwardOrBackwardKeyRelease() { targetHorizontalAxis = 0.0f; }
    void Down_Button_Action_Perfrom(const std::string& ButtonName);
    void UP_Button_Action_Perfrom(const std::string& ButtonName);

protected:
    void Start() override;
    void Update() override;

private:
    void trackTaps();
    void readKeys();
    void trackSwipe();
    void recogniseSwipe();
};
