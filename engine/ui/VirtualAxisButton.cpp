/*
 * Drives a named input axis from presses on a control. Pressing or sliding back on calls hold();
 * releasing, sliding off or being disabled calls letGo(), and held_ ties the two together.
 */
#include "engine/ui/VirtualAxisButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

void VirtualAxisButton::reflect(Reflect<VirtualAxisButton>& r) {
    r.inherit<Selectable>()
        .field("axisName", &VirtualAxisButton::axisName)
        .field("axisValue", &VirtualAxisButton::axisValue);
}

STUNTLINE_COMPONENT(VirtualAxisButton);

void VirtualAxisButton::pointerDown(const Vector2&) { hold(); }
void VirtualAxisButton::pointerUp() { letGo(); }
void VirtualAxisButton::pointerExit() { letGo(); }
void VirtualAxisButton::pointerEnter() { hold(); }

void VirtualAxisButton::hold() {
    auto* input = Runtime::current().findModule<InputSystem>();
    if (!input) return;
    // Set only once an input system is found, so letGo() has nothing to undo otherwise.
    held_ = true;
    input->setVirtualAxis(axisName, axisValue);
}

void VirtualAxisButton::engineDisable() {
    Selectable::engineDisable();
    letGo();
}

void VirtualAxisButton::letGo() {
    // A release after sliding off must not disturb an axis that another button now holds.
    if (!held_) return;
    held_ = false;
    auto* input = Runtime::current().findModule<InputSystem>();
    if (!input) return;
    for (const VirtualAxisButton* other : Object::findObjectsOfType<VirtualAxisButton>()) {
        // With buttons of -1 and 1 both held, releasing the second sets the axis back to -1
        // instead of clearing it.
        if (other != this && other->held_ && other->isAlive() && other->axisName == axisName) {
            input->setVirtualAxis(axisName, other->axisValue);
            return;
        }
    }
    input->clearVirtualAxis(axisName);
}
