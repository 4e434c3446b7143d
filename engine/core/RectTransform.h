#pragma once
#include "engine/core/Transform.h"

// The transform of a UI object: a rectangle placed by anchors, a pivot and an offset, in canvas pixels.
class RectTransform final : public Transform {
public:
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(const Vector2& p) { anchoredPosition_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& s) { sizeDelta_ = s; }
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& a) { anchorMin_ = a; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& a) { anchorMax_ = a; }
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& p) { pivot_ = p; }

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner, canvas pixels, y up
        bool contains(const Vector2& point) const {
            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
        }
    };
    // The rectangle inside the parent's rectangle (or inside `parentRect` for a root).
    Rect rectIn(const Rect& parentRect) const;
    // The rectangle on a canvas of the given size, walking up through the parent rectangles.
    Rect screenRect(const Vector2& canvasSize) const;

    static void reflect(Reflect<RectTransform>& r);

private:
    Vector2 anchoredPosition_{0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};
