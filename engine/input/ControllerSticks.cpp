/*
 * Turns stick and trigger positions into key events, emitting one only when a key's state changes.
 * That state is kept per controller and key, and both move and remove go through press, which
 * compares against it.
 */
#include "engine/input/ControllerSticks.h"

void ControllerSticks::move(int controller, Axis axis, float value, std::vector<InputEvent>& out) {
    // The threshold depends on the current state: travel 0.6 presses, 0.4 then keeps the key held,
    // and 0.3 releases it, while 0.4 from rest does nothing.
    const auto direction = [&](KeyCode key, float travel) {
        const auto it = held_.find({controller, key});
        const bool wasHeld = it != held_.end() && it->second;
        press(controller, key, wasHeld ? travel > releaseAt : travel > pressAt, out);
    };
    switch (axis) {
        case Axis::LeftX:
            direction(KeyCode::LeftArrow, -value);
            direction(KeyCode::RightArrow, value);
            break;
        case Axis::LeftY:
            direction(KeyCode::UpArrow, -value);
            direction(KeyCode::DownArrow, value);
            break;
        case Axis::RightTrigger: direction(KeyCode::W, value); break;
        case Axis::LeftTrigger: direction(KeyCode::S, value); break;
        case Axis::RightX:
        case Axis::RightY: break;
    }
}

void ControllerSticks::remove(int controller, std::vector<InputEvent>& out) {
    // press only writes to entries that already exist here, so the loop over the map stays valid.
    for (auto& [key, held] : held_)
        if (key.first == controller && held) press(controller, key.second, false, out);
}

void ControllerSticks::press(int controller, KeyCode key, bool held, std::vector<InputEvent>& out) {
    bool& now = held_[{controller, key}];
    if (now == held) return;
    now = held;
    out.push_back(held ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
}
