/*
 * Converts pointer positions into a value from 0 to 1, and that value into anchors for the handle.
 * A press or drag ends in setValue, which snaps the value, moves the handle and then raises the
 * event if the value differs. The other setters also end in placeHandle, so the handle follows
 * each property.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

void Scrollbar::reflect(Reflect<Scrollbar>& r) {
    r.inherit<Selectable>()
        .field("value", &Scrollbar::value_)
        .field("size", &Scrollbar::size_)
        .field("direction", &Scrollbar::direction_)
        .field("numberOfSteps", &Scrollbar::numberOfSteps_)
        .field("handleRect", &Scrollbar::handleRect_)
        .field("onValueChanged", &Scrollbar::onValueChanged);
}

STUNTLINE_COMPONENT(Scrollbar);

// Fields filled through reflect bypass the setters, so the handle is placed here as well.
void Scrollbar::engineEnable() { placeHandle(); }

float Scrollbar::stepped(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    // Below two steps the value stays continuous; a single step would also make the divisor zero.
    if (numberOfSteps_ < 2) return value;
    const auto last = static_cast<float>(numberOfSteps_ - 1);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    return std::round(value * last) / last;
}

float Scrollbar::value() const { return stepped(value_); }

void Scrollbar::setValue(float value) {
    const float before = this->value();
    value_ = stepped(value);
    placeHandle();
    // The handle has already moved by now, so listeners see the scrollbar in its new state.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::setDirection(ScrollbarDirection direction) {
    direction_ = direction;
    placeHandle();
}

void Scrollbar::setNumberOfSteps(int steps) {
    numberOfSteps_ = std::max(steps, 0);
    setValue(value_);
}

void Scrollbar::setHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    placeHandle();
}

bool Scrollbar::horizontal() const {
    return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::reversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

void Scrollbar::placeHandle() const {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    const float size = std::clamp(size_, 0.0f, 1.0f);
    // The handle can travel only over what its own size leaves free. Value 0.25 with size 0.2
    // gives 0.2, so it covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float along = value() * (1.0f - size);
    const float low = reversed() ? 1.0f - size - along : along;
    handle->setAnchorMin(horizontal() ? Vector2{low, 0.0f} : Vector2{0.0f, low});
    handle->setAnchorMax(horizontal() ? Vector2{low + size, 1.0f} : Vector2{1.0f, low + size});
    // With no extra size or offset, the handle fills exactly the span between its anchors.
    handle->setSizeDelta({0, 0});
    handle->setAnchoredPosition({0, 0});
}

void Scrollbar::pointerDown(const Vector2& screenPoint) { pointerDrag(screenPoint); }

// Puts the middle of the handle under the pointer.
void Scrollbar::pointerDrag(const Vector2& screenPoint) {
    const auto* track = dynamic_cast<const RectTransform*>(&transform());
    const Canvas* canvas = Canvas::rootOf(transform());
    const float size = std::clamp(size_, 0.0f, 1.0f);
    // A handle as long as the track has nowhere to go, and 1 - size would be a zero divisor below.
    if (!track || !canvas || size >= 1.0f) return;
    const RectTransform::Rect r = track->screenRect(canvas->size());
    const Vector2 p = canvas->screenToCanvasPoint(screenPoint);
    const float extent = horizontal() ? r.width : r.height;
    if (extent <= 0.0f) return;
    float t = horizontal() ? (p.x - r.x) / extent : (p.y - r.y) / extent;
    if (reversed()) t = 1.0f - t;
    // The inverse of placeHandle: with size 0.2, a pointer at 0.6 gives 0.5 / 0.8 = 0.625. Near
    // the track's ends this leaves 0..1, and setValue clamps it.
    setValue((t - size / 2.0f) / (1.0f - size));
}
