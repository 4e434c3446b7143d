/*
 * Turns the pointer and submit calls a Selectable receives into UiEvent invocations, so that scene
 * files and listeners can react to them.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

void Button::reflect(Reflect<Button>& r) {
    r.inherit<Selectable>()
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .field("onPointerExit", &Button::onPointerExit)
        .field("onPointerEnter", &Button::onPointerEnter)
        .field("onSubmit", &Button::onSubmit);
}

STUNTLINE_COMPONENT(Button);

void Button::pointerDown(const Vector2&) { onPointerDown.invoke(); }
void Button::pointerUp() { onPointerUp.invoke(); }
void Button::pointerExit() { onPointerExit.invoke(); }
void Button::pointerEnter() { onPointerEnter.invoke(); }
void Button::pointerClick() { onClick.invoke(); }

void Button::submit() {
    onSubmit.invoke();
    // Checked after onSubmit has run, so a submit handler that makes the button non-interactable
    // also keeps the click from following.
    if (isInteractable()) onClick.invoke();
}
