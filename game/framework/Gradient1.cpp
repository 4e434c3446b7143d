/*
 * Recolours a mesh by height: ModifyMesh finds the lowest and highest vertex, then blends the two
 * reflected colours by where each vertex lies between them. The colours and alpha already on the
 * vertices are replaced, not tinted.
 */
#include "game/framework/Gradient1.h"

#include "engine/core/Reflect.h"
#include "engine/render/UiPainter.h"

#include <algorithm>

namespace {
Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Gradient1::reflect(Reflect<Gradient1>& r) {
    r.field("topColor", &Gradient1::topColor).field("bottomColor", &Gradient1::bottomColor);
}

void Gradient1::ModifyMesh(std::vector<UiVertex>& vertices) const {
    // With no vertices, minmax_element returns the end iterator, which must not be dereferenced
    // below.
    if (vertices.empty()) return;
    const auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const UiVertex& a, const UiVertex& b) { return a.position.y < b.position.y; });
    // For y from 10 to 30, a vertex at 15 gets 5 / 20 = 0.25, a quarter of the way to topColor.
    const float bottom = low->position.y, height = high->position.y - low->position.y;
    // A flat mesh has no height to spread the gradient over: it takes the bottom colour.
    for (UiVertex& v : vertices)
        v.color = mixColor(bottomColor, topColor, height > 0.0f ? (v.position.y - bottom) / height : 0.0f);
}

STUNTLINE_COMPONENT(Gradient1);
