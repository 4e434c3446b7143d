/*
 * Builds the visible part of a filled image as a triangle list. triangles() gets a polygon in unit
 * coordinates from linearPolygon or radialPolygon, maps its points onto both the rectangle and the
 * texture area, and cuts it into a fan.
 */
#include "engine/ui/ImageFill.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a ray from the middle of the unit square at `angle` (radians, anticlockwise from +x) leaves it.
Vector2 edgePoint(float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // Stretches the direction until its larger component is 0.5, which is where it meets a side.
    // At 45 degrees both are about 0.707, so the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2{0.5f} + d * reach;
}

}  // namespace

std::vector<Vector2> ImageFill::linearPolygon(FillMethod method, int origin, float amount) {
    // The filled span along the fill's axis, from its origin.
    const float low = origin == 1 ? 1.0f - amount : 0.0f;
    const float high = origin == 1 ? 1.0f : amount;
    if (method == FillMethod::Horizontal) return {{low, 0}, {high, 0}, {high, 1}, {low, 1}};
    return {{0, low}, {1, low}, {1, high}, {0, high}};
}

// A fan around the middle: the start direction, every corner passed, and the end direction.
std::vector<Vector2> ImageFill::radialPolygon(int origin, float amount, bool clockwise) {
    static constexpr float startDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // An origin outside 0..3 is clamped to keep the table index valid.
    const float start = startDegrees[std::clamp(origin, 0, 3)] * Mathf::Deg2Rad;
    const float sweep = amount * 2.0f * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    std::vector<Vector2> polygon{{0.5f, 0.5f}, edgePoint(start)};
    // Corners sit at odd multiples of 45 degrees.
    const float quarter = Mathf::PI / 2.0f;
    // Finds the nearest corner angle in the sweep's direction. From -90 degrees, clockwise gives
    // floor(-1.5) * 90 + 45 = -135 and anticlockwise gives ceil(-1.5) * 90 + 45 = -45.
    const float firstCorner = clockwise ? std::floor((start - quarter / 2) / quarter) * quarter + quarter / 2
                                        : std::ceil((start - quarter / 2) / quarter) * quarter + quarter / 2;
    for (float corner = firstCorner;; corner += clockwise ? -quarter : quarter) {
        const float travelled = std::abs(corner - start);
        if (travelled <= 1e-6f) continue;
        // A corner exactly at the end of the sweep is left to the closing point below, so it isn't
        // added twice.
        if (travelled >= std::abs(sweep)) break;
        polygon.push_back(edgePoint(corner));
    }
    polygon.push_back(edgePoint(start + sweep));
    return polygon;
}

std::vector<UiVertex> ImageFill::triangles(const Rect& rect, const Rect& uv, const Color& color, FillMethod method,
                                           int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    const std::vector<Vector2> polygon = method == FillMethod::Radial360 ? radialPolygon(origin, amount, clockwise)
                                                                         : linearPolygon(method, origin, amount);
    // The same unit point drives position and texture coordinates, so a partial fill cuts the
    // picture off instead of squeezing it.
    const auto vertex = [&](const Vector2& p) {
        return UiVertex{{rect.x + p.x * rect.width, rect.y + p.y * rect.height},
                        {uv.x + p.x * uv.width, uv.y + p.y * uv.height},
                        color};
    };
    std::vector<UiVertex> out;
    // n points give n - 2 triangles, all sharing the first point: 2 for a linear fill, 5 for a
    // full circle with its middle, start, four corners and end.
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        out.insert(out.end(), {vertex(polygon[0]), vertex(polygon[i]), vertex(polygon[i + 1])});
    return out;
}
