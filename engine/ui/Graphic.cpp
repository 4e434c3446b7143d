/*
 * Connects a graphic to its RectTransform and root canvas, looking both up on each call so that
 * reparenting needs no bookkeeping.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

void Graphic::reflect(Reflect<Graphic>& r) {
    r.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return Canvas::rootOf(transform()); }

Graphic::Rect Graphic::rectOn(const Vector2& canvasSize) const {
    const RectTransform* rect = rectTransform();
    // An object with a plain Transform gets an empty rectangle instead of a failure.
    return rect ? rect->screenRect(canvasSize) : Rect{};
}
