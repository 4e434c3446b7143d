/*
 * Turns a list of points into camera-facing quads for the draw list. collect takes the points in
 * world space, builds a quad per usable segment with interpolated width and colour, and hands the
 * triangles over with the material's texture. It works from the camera's position, so the geometry
 * holds for that camera only.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace {

Color lerp(const Color& a, const Color& b, float t) {
    return {Mathf::lerp(a.r, b.r, t), Mathf::lerp(a.g, b.g, t), Mathf::lerp(a.b, b.b, t), Mathf::lerp(a.a, b.a, t)};
}

}  // namespace

void LineRenderer::reflect(Reflect<LineRenderer>& r) {
    r.inherit<Renderer>()
        .field("positions", &LineRenderer::positions_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .field("startWidth", &LineRenderer::startWidth_)
        .field("endWidth", &LineRenderer::endWidth_)
        .field("startColor", &LineRenderer::startColor_)
        .field("endColor", &LineRenderer::endColor_);
}

STUNTLINE_COMPONENT(LineRenderer);

// A negative count empties the line; shrinking drops points from the end.
void LineRenderer::setPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3{0.0f});
}

// An index out of range reads as the origin, and setPosition ignores one.
Vector3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{0.0f};
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    if (useWorldSpace_) return positions_;
    std::vector<Vector3> points;
    points.reserve(positions_.size());
    for (const Vector3& p : positions_) points.push_back(transform().transformPoint(p));
    return points;
}

void LineRenderer::collect(DrawList& list, const Camera& camera) const {
    // One point has no segment, and returning here also keeps `last` from being 0 in the divisions
    // below.
    if (positions_.size() < 2) return;
    const std::vector<Vector3> points = worldPoints();
    const Vector3 eye = camera.transform().position();
    const Color& tint = drawMaterial().color();
    const float last = static_cast<float>(points.size() - 1);
    std::vector<WorldVertex> vertices;
    vertices.reserve((points.size() - 1) * 6);
    Vector3 centre{0.0f};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i], b = points[i + 1];
        const Vector3 along = b - a;
        // Perpendicular to both the segment and the direction from its middle to the eye, so the
        // quad's flat side turns to the camera.
        Vector3 side = glm::cross(along, eye - (a + b) * 0.5f);
        // Coinciding points, or a segment pointing straight at the eye, give no usable side, and
        // normalizing a zero vector would yield NaN.
        if (glm::length(side) < 1e-6f) continue;
        side = glm::normalize(side);
        // Progress counts points, not distance. With three points, segment 1 runs from 0.5 to 1;
        // widths 0.2 to 0.4 then give half-widths of 0.15 and 0.2.
        const float ta = static_cast<float>(i) / last, tb = static_cast<float>(i + 1) / last;
        const Vector3 sa = side * (Mathf::lerp(startWidth_, endWidth_, ta) * 0.5f);
        const Vector3 sb = side * (Mathf::lerp(startWidth_, endWidth_, tb) * 0.5f);
        const Color ca = modulate(lerp(startColor_, endColor_, ta), tint),
                    cb = modulate(lerp(startColor_, endColor_, tb), tint);
        const WorldVertex v0{a - sa, {ta, 0}, ca}, v1{a + sa, {ta, 1}, ca}, v2{b + sb, {tb, 1}, cb},
            v3{b - sb, {tb, 0}, cb};
        // Two triangles share the diagonal v0–v2; u runs along the line and v across it.
        vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
        centre += a;
    }
    centre /= last;
    list.addTriangles(drawMaterial().mainTexture().get(), std::move(vertices), centre);
}
