/*
 * Gives components static access to input by forwarding each call to the InputSystem module of the
 * current Runtime. No state is kept here, so the answers follow whichever runtime is current when
 * the call is made. Mouse buttons have a little logic of their own: the number is checked, turned
 * into a key code and then asked for like other keys.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace {

// Looked up on each call and not cached, so no reference to a former runtime's module is kept.
InputSystem& system() { return Runtime::current().module<InputSystem>(); }

bool isMouseButton(int button) { return button >= 0 && button < KeyCodes::mouseButtonCount; }

}  // namespace

bool Input::getKey(KeyCode key) { return system().getKey(key); }
bool Input::getKeyDown(KeyCode key) { return system().getKeyDown(key); }
bool Input::getKeyUp(KeyCode key) { return system().getKeyUp(key); }
bool Input::anyKey() { return system().anyKey(); }
bool Input::anyKeyDown() { return system().anyKeyDown(); }

// The range check short-circuits, so a number such as -1 answers false and is never turned into a
// key code.
bool Input::getMouseButton(int button) { return isMouseButton(button) && getKey(KeyCodes::mouseButton(button)); }
bool Input::getMouseButtonDown(int button) {
    return isMouseButton(button) && getKeyDown(KeyCodes::mouseButton(button));
}
bool Input::getMouseButtonUp(int button) { return isMouseButton(button) && getKeyUp(KeyCodes::mouseButton(button)); }
Vector3 Input::mousePosition() { return system().mousePosition(); }

int Input::touchCount() { return system().touchCount(); }
Touch Input::getTouch(int index) { return system().getTouch(index); }
bool Input::multiTouchEnabled() { return system().multiTouchEnabled(); }
void Input::setMultiTouchEnabled(bool enabled) { system().setMultiTouchEnabled(enabled); }

float Input::getAxis(const std::string& axis) { return system().getAxis(axis); }
float Input::getAxisRaw(const std::string& axis) { return system().getAxisRaw(axis); }
void Input::setVirtualAxis(const std::string& axis, float value) { system().setVirtualAxis(axis, value); }
void Input::clearVirtualAxis(const std::string& axis) { system().clearVirtualAxis(axis); }

bool Input::getButton(const std::string& button) { return system().getButton(button); }
bool Input::getButtonDown(const std::string& button) { return system().getButtonDown(button); }
bool Input::getButtonUp(const std::string& button) { return system().getButtonUp(button); }

Vector3 Input::acceleration() { return system().acceleration(); }
