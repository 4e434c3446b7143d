/*
 * Places the content from the bar's value, measured from the position noted in Start. LateUpdate
 * runs after the Update calls, so a bar moved there takes effect in the same frame.
 */
#include "game/framework/ScrolledByBar.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Scrollbar.h"

void ScrolledByBar::reflect(Reflect<ScrolledByBar>& r) {
    r.field("scrollbar", &ScrolledByBar::scrollbar)
        .field("content", &ScrolledByBar::content)
        .field("travel", &ScrolledByBar::travel);
}

void ScrolledByBar::Start() {
    if (content) rest_ = content->anchoredPosition();
}

void ScrolledByBar::LateUpdate() {
    if (!scrollbar || !content) return;
    // With travel 100, a value of 0.25 puts the content 75 above its rest.
    const Vector2 at{rest_.x, rest_.y + (1.0f - scrollbar->value()) * travel};
    if (content->anchoredPosition() != at) content->setAnchoredPosition(at);
}

STUNTLINE_COMPONENT(ScrolledByBar);
