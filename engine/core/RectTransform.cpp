/*
 * Places a UI rectangle by its anchors, pivot, offset and size, climbing through the parents to
 * reach canvas pixels, and lists those fields for reflection.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Reflect.h"

RectTransform::Rect RectTransform::rectIn(const Rect& parentRect) const {
    const float minX = parentRect.x + parentRect.width * anchorMin_.x;
    const float minY = parentRect.y + parentRect.height * anchorMin_.y;
    const float maxX = parentRect.x + parentRect.width * anchorMax_.x;
    const float maxY = parentRect.y + parentRect.height * anchorMax_.y;
    // The size adds to the anchor span: anchors 0 and 1 in an 800-wide parent with sizeDelta -20
    // and scale 1 give 780.
    const float width = (maxX - minX) + sizeDelta_.x * localScale().x;
    const float height = (maxY - minY) + sizeDelta_.y * localScale().y;
    const float anchorX = minX + (maxX - minX) * pivot_.x;
    const float anchorY = minY + (maxY - minY) * pivot_.y;
    // With the default anchors, pivot and size in that parent at x 0, anchorX is 400 and x is 350.
    const float x = anchorX + anchoredPosition_.x - width * pivot_.x;
    const float y = anchorY + anchoredPosition_.y - height * pivot_.y;
    return {x, y, width, height};
}

RectTransform::Rect RectTransform::screenRect(const Vector2& canvasSize) const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    // A missing or non-RectTransform parent ends the climb at the full canvas.
    const Rect outer = parentRect ? parentRect->screenRect(canvasSize) : Rect{0, 0, canvasSize.x, canvasSize.y};
    return rectIn(outer);
}

void RectTransform::reflect(Reflect<RectTransform>& r) {
    r.field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_);
}

STUNTLINE_COMPONENT(RectTransform);
