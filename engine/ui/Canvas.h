#pragma once
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenOverlay.h"

#include <vector>

template <class T>
class Reflect;
class Graphic;

// A screen-space overlay: the UI under its object, laid out in canvas units over the whole screen and
// drawn after the world. A CanvasScaler on the same object sets the units (screen pixels otherwise).
// Root canvases draw by ascending sortingOrder; a canvas inside another is drawn as part of it. Within a
// canvas, objects draw in hierarchy order, so later siblings cover earlier ones. The root canvas keeps its
// own rectangle stretched over the screen.
class Canvas : public ScreenOverlay {
public:
    static void reflect(Reflect<Canvas>& r);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    int overlayOrder() const override { return sortingOrder_; }
    bool isRootCanvas() const;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    Vector2 screenToCanvasPoint(const Vector2& screenPoint) const;

    // A graphic as this canvas draws it: faded and let through by the canvas groups above it.
    struct Item {
        Graphic* graphic;
        float alpha;
        bool blocksRaycasts;
    };
    // The alive graphics in the order drawn, bottom first.
    std::vector<Item> drawOrder() const;
    // Alive root canvases in the order drawn, bottom first.
    static std::vector<Canvas*> rootCanvases();
    // The outermost canvas on the object or above it, or null.
    static Canvas* rootOf(const Transform& transform);
    // A UI object's rectangle in screen pixels from the bottom left (empty outside a canvas).
    static RectTransform::Rect screenRectOf(const RectTransform& rect);

    void paint(UiPainter& painter, const Vector2& screenSize) override;

protected:
    void engineEnable() override;

private:
    void stretchOverScreen() const;

    int sortingOrder_ = 0;
};
