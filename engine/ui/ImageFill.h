#pragma once
#include "engine/core/EnumNames.h"
#include "engine/render/UiPainter.h"

#include <vector>

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The part of a rectangle a filled image shows, as triangles. Origins: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise or not from there.
class ImageFill {
public:
    using Rect = RectTransform::Rect;

    static std::vector<UiVertex> triangles(const Rect& rect, const Rect& uv, const Color& color, FillMethod method,
                                           int origin, float amount, bool clockwise);

private:
    static std::vector<Vector2> linearPolygon(FillMethod method, int origin, float amount);
    static std::vector<Vector2> radialPolygon(int origin, float amount, bool clockwise);
};

template <>
struct EnumNames<FillMethod> {
    static std::vector<std::pair<std::string_view, FillMethod>> all() {
        return {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}};
    }
};
