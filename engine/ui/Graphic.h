#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"

template <class T>
class Reflect;
class Canvas;
class UiPainter;

// Something a canvas draws in its object's rectangle: images, raw images, texts. A raycast target takes
// taps, so the control it belongs to (its own object's or the nearest above) hears them; with
// raycastTarget off, taps pass through it to whatever lies below.
class Graphic : public Behaviour {
public:
    using Rect = RectTransform::Rect;

    static void reflect(Reflect<Graphic>& r);

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // The root canvas that draws it, or null.
    Canvas* canvas() const;
    // Its rectangle in the units of a canvas of `canvasSize`; empty when its object has no RectTransform.
    Rect rectOn(const Vector2& canvasSize) const;

    // Draws into `rect` (canvas units), faded by `alpha`; `scale` is screen pixels per canvas unit.
    virtual void paint(UiPainter& painter, const Rect& rect, float alpha, float scale) = 0;

protected:
    Color fadedColor(float alpha) const { return {color_.r, color_.g, color_.b, color_.a * alpha}; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};
