#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

#include <string>

// What components ask of the input: keys and buttons (held, pressed or released this frame), the mouse,
// touches, virtual axes and the accelerometer, as sampled at the start of the frame.
// Escape is the back key. Positions are pixels with the origin at the bottom left.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition();

    // The mouse stands in for the first touch while no finger is down.
    static int touchCount();
    static Touch getTouch(int index);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W): smoothed, and raw -1/0/1.
    static float getAxis(const std::string& axis);
    static float getAxisRaw(const std::string& axis);
    // On-screen controls: holds an axis at `value` until cleared.
    static void setVirtualAxis(const std::string& axis, float value);
    static void clearVirtualAxis(const std::string& axis);

    // "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel".
    static bool getButton(const std::string& button);
    static bool getButtonDown(const std::string& button);
    static bool getButtonUp(const std::string& button);

    // In g; a device lying flat, screen up, reads (0, 0, -1).
    static Vector3 acceleration();
};
