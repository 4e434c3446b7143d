#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <string>

// One raw change of input, queued until the next frame begins. Every source (device events, the
// scripted timeline, injection from tests) speaks in these.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        SetAxis,
        ClearAxis,
        Acceleration
    };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;  // Key*: Mouse0 is the pointer, standing in for the first touch
    int touchId = 0;              // Touch*
    Vector2 position{0.0f};       // MouseMove, Touch*: pixels, origin bottom-left
    std::string axis{};           // SetAxis, ClearAxis
    float value = 0.0f;           // SetAxis
    Vector3 acceleration{0.0f};   // Acceleration

    static InputEvent keyDown(KeyCode key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent keyUp(KeyCode key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent mouseMove(Vector2 position) { return {.kind = Kind::MouseMove, .position = position}; }
    static InputEvent touch(Kind kind, int id, Vector2 position) {
        return {.kind = kind, .touchId = id, .position = position};
    }
    static InputEvent setAxis(std::string axis, float value) {
        return {.kind = Kind::SetAxis, .axis = std::move(axis), .value = value};
    }
    static InputEvent clearAxis(std::string axis) { return {.kind = Kind::ClearAxis, .axis = std::move(axis)}; }
    static InputEvent accelerate(Vector3 acceleration) {
        return {.kind = Kind::Acceleration, .acceleration = acceleration};
    }
};
