#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

template <class T>
class Reflect;

// A tappable control. A tap raises onPointerDown when the pointer lands on it, onPointerUp when it lifts,
// then onClick when it lifts over the same button. While the press is held, onPointerExit when it slides
// off the button or the button stops taking taps (hidden, switched off), onPointerEnter when it comes back:
// a control held down, such as a pedal, lets go on either up or exit. Submit (the "Submit" button while it is selected)
// raises onSubmit, then onClick. Each event runs the calls its scene file bound, then its listeners.
class Button : public Selectable {
public:
    static void reflect(Reflect<Button>& r);

    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onPointerExit;
    UiEvent<> onPointerEnter;
    UiEvent<> onSubmit;

    void pointerDown(const Vector2& screenPoint) override;
    void pointerUp() override;
    void pointerExit() override;
    void pointerEnter() override;
    void pointerClick() override;
    void submit() override;
};
