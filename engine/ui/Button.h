#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

template <class T>
class Reflect;

// A tappable control. A tap raises onPointerDown when the pointer lands on it, onPointerUp when it lifts,
// then onClick when it lifts over the same button. Submit (the "Submit" button while it is selected)
// raises onSubmit, then onClick. Each event runs the calls its scene file bound, then its listeners.
class Button : public Selectable {
public:
    static void reflect(Reflect<Button>& r);

    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onSubmit;

    void pointerDown(const Vector2& screenPoint) override;
    void pointerUp() override;
    void pointerClick() override;
    void submit() override;
};
