/*
 * Turns each frame's touches into calls on Selectable controls. A finger that lands on an
 * interactable control gets a Press entry, which ties later movement and the lift to that control
 * even when the finger is elsewhere. Hit testing goes from a screen point to the topmost Graphic
 * and then up the hierarchy to the control that owns it. A press that slides off, comes back and
 * lifts is heard as down, exit, enter, up, click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace {

// Asked for, not made: a module made while the runtime walks its modules would upset that walk, and a
// runtime without input has no taps to deliver.
const InputSystem* inputSystem() { return Runtime::current().findModule<InputSystem>(); }

}  // namespace

EventSystem& EventSystem::current() { return Runtime::current().module<EventSystem>(); }

void EventSystem::beforeUpdate() {
    const InputSystem* input = inputSystem();
    if (!input) return;
    for (int i = 0; i < input->touchCount(); ++i) {
        const Touch touch = input->getTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began: pressed(touch.fingerId, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: dragged(touch.fingerId, touch.position); break;
            case TouchPhase::Ended: released(touch.fingerId, touch.position, false); break;
            case TouchPhase::Canceled: released(touch.fingerId, touch.position, true); break;
        }
    }
    // Read after the touches, so a control pressed this frame is already the one that Submit
    // reaches.
    Selectable* submitted = selected_.get();
    if (submitted && submitted->isInteractable() && input->getButtonDown("Submit")) submitted->submit();
}

Graphic* EventSystem::raycast(const Vector2& screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::rootCanvases();
    // Both walks run backwards because the lists are bottom first, so the first hit is the one
    // drawn on top. An item's alpha is not looked at: a fully faded graphic still takes the hit.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Vector2 point = (*canvas)->screenToCanvasPoint(screenPoint);
        const Vector2 size = (*canvas)->size();
        // drawOrder also stretches the root rectangle, so it has to come before the rectOn calls
        // below.
        const std::vector<Canvas::Item> items = (*canvas)->drawOrder();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->blocksRaycasts || !item->graphic->raycastTarget()) continue;
            if (item->graphic->rectOn(size).contains(point)) return item->graphic;
        }
    }
    return nullptr;
}

// Only the topmost graphic is tried. If no control is on or above it, the result is null, and
// controls it covers are not reached.
Selectable* EventSystem::controlAt(const Vector2& screenPoint) const {
    const Graphic* hit = raycast(screenPoint);
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Selectable* control : t->gameObject().getComponents<Selectable>())
            if (control->isAlive()) return control;
    return nullptr;
}

bool EventSystem::isPointerOverGameObject() const {
    const InputSystem* input = inputSystem();
    if (!input) return false;
    // With no touches, the mouse position is tested, so hovering counts without a button held.
    if (input->touchCount() == 0) return raycast(Vector2(input->mousePosition())) != nullptr;
    for (int i = 0; i < input->touchCount(); ++i)
        if (raycast(input->getTouch(i).position)) return true;
    return false;
}

// The pointer goes into presses_, so it is good only until an entry is added or erased.
EventSystem::Press* EventSystem::pressOf(int fingerId) {
    const auto it = std::ranges::find(presses_, fingerId, &Press::fingerId);
    return it == presses_.end() ? nullptr : &*it;
}

void EventSystem::pressed(int fingerId, const Vector2& point) {
    // Drops an entry left over from an earlier press by this finger, so there is at most one per
    // finger.
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == fingerId; });
    Selectable* control = controlAt(point);
    // A locked control still stops the tap, but it gets no press and the earlier selection stays.
    if (!control || !control->isInteractable()) return;
    presses_.push_back({fingerId, control});
    selected_ = control;
    // Called last, so the handler already finds the press recorded and this control selected.
    control->pointerDown(point);
}

void EventSystem::dragged(int fingerId, const Vector2& point) {
    Press* press = pressOf(fingerId);
    Selectable* control = press ? press->control.get() : nullptr;
    if (!control) return;
    const bool interactable = control->isInteractable();
    // Ceasing to be interactable counts as sliding off, so the control hears one exit even if the
    // finger has not moved.
    follow(*press, interactable && controlAt(point) == control);
    if (interactable) control->pointerDrag(point);
}

void EventSystem::follow(Press& press, bool over) {
    // Only a change is reported. A press starts with over true, so the first drag on the control
    // raises no enter.
    if (press.over == over) return;
    press.over = over;
    if (over)
        press.control->pointerEnter();
    else
        press.control->pointerExit();
}

void EventSystem::released(int fingerId, const Vector2& point, bool canceled) {
    const Press* press = pressOf(fingerId);
    // The control and flag are copied because the erase below invalidates the press pointer. The
    // entry is gone before any handler runs.
    const Ref<Selectable> control = press ? press->control : nullptr;
    const bool wasOver = press && press->over;
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == fingerId; });
    if (!control) return;
    if (!control->isInteractable()) {
        // A control locked while held gets an exit in place of the up, unless it already heard one
        // when it was locked or slid off.
        if (wasOver) control->pointerExit();
        return;
    }
    control->pointerUp();
    // The up handler may have switched the control off.
    if (!canceled && control && control->isInteractable() && controlAt(point) == control.get()) control->pointerClick();
}
