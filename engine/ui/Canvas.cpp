/*
 * Flattens the objects under a canvas into a bottom-first list of graphics and paints that list,
 * converting between screen pixels and canvas units with a single scale factor. Painting and
 * EventSystem's hit tests both read drawOrder, so what covers on screen also covers for taps. The
 * list is rebuilt on every call and holds plain Graphic pointers, so use it at once rather than
 * keep it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace {

struct Walk {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Folds the object's alive groups into what came from above. A walk alpha of 0.5 and a group alpha
// of 0.4 give 0.2, and blocking stays on only while every group agrees.
Walk applyGroups(const GameObject& object, Walk walk) {
    for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
        if (!group->isAlive()) continue;
        // Reset before this group's own values are applied, so they count from full alpha and
        // blocking on.
        if (group->ignoreParentGroups()) walk = {};
        walk.alpha *= group->alpha();
        walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts();
    }
    return walk;
}

void collect(const GameObject& object, Walk walk, std::vector<Canvas::Item>& out) {
    // Returning here leaves out the whole subtree, so each object further down needs only its own
    // flag checked.
    if (!object.activeSelf()) return;
    walk = applyGroups(object, walk);
    // Its own graphics go in before those of its children, so a parent is painted beneath them.
    for (Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->isAlive()) out.push_back({graphic, walk.alpha, walk.blocksRaycasts});
    // The walk is passed by value, so groups met in one child's branch do not affect its siblings.
    for (const Transform* child : object.transform().children()) collect(child->gameObject(), walk, out);
}

}  // namespace

void Canvas::reflect(Reflect<Canvas>& r) { r.field("sortingOrder", &Canvas::sortingOrder_); }

STUNTLINE_COMPONENT(Canvas);

void Canvas::engineEnable() { stretchOverScreen(); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return scaler && scaler->isAlive() ? scaler->scaleFor(screen) : 1.0f;
}

// A 1920 by 1080 screen at a scale factor of 2 is 960 by 540 units.
Vector2 Canvas::size() const {
    return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} / scaleFactor();
}

Vector2 Canvas::screenToCanvasPoint(const Vector2& screenPoint) const { return screenPoint / scaleFactor(); }

// Opposite corner anchors with no size delta and no offset make the rectangle follow the screen at
// any size. It is const because it changes the RectTransform and not the canvas, which lets
// drawOrder call it. A nested canvas keeps its own layout.
void Canvas::stretchOverScreen() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect || !isRootCanvas()) return;
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
}

std::vector<Canvas::Item> Canvas::drawOrder() const {
    stretchOverScreen();
    std::vector<Item> items;
    collect(gameObject(), {}, items);
    return items;
}

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> canvases;
    for (const auto& object : Runtime::current().objects())
        for (Canvas* c : object->getComponents<Canvas>())
            if (c->isAlive() && c->isRootCanvas()) canvases.push_back(c);
    // A stable sort keeps canvases of equal sortingOrder in the runtime's object order, so their
    // layering does not depend on the sort.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return canvases;
}

Canvas* Canvas::rootOf(const Transform& transform) {
    Canvas* root = nullptr;
    // Each canvas found replaces the one before, so the walk has to reach the top to end with the
    // outermost.
    for (const Transform* t = &transform; t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

RectTransform::Rect Canvas::screenRectOf(const RectTransform& rect) {
    const Canvas* canvas = rootOf(rect);
    if (!canvas) return {};
    // The caller may ask before the canvas was drawn, so the root rectangle is set before anything
    // is measured against it.
    canvas->stretchOverScreen();
    const float scale = canvas->scaleFactor();
    // Layout is worked out in canvas units and then scaled to pixels: at scale 2, x 100 and width
    // 50 become 200 and 100.
    const RectTransform::Rect r = rect.screenRect(canvas->size());
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

void Canvas::paint(UiPainter& painter, const Vector2&) {
    // A nested canvas's graphics are already in its root's drawOrder, so painting them here as
    // well would draw them twice.
    if (!isRootCanvas()) return;
    const Vector2 canvasSize = size();
    const float scale = scaleFactor();
    painter.beginCanvas(canvasSize);
    for (const Item& item : drawOrder())
        item.graphic->paint(painter, item.graphic->rectOn(canvasSize), item.alpha, scale);
}
