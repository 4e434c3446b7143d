/*
 * Splits a rectangle into triangles a, b, c and a, c, d, which share the diagonal from its origin
 * corner, and passes both to drawTriangles in one call.
 */
#include "engine/render/UiPainter.h"

void UiPainter::drawQuad(const Rect& rect, const Rect& uv, const Color& color, const Texture2D* texture) {
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const UiVertex a{{x0, y0}, {u0, v0}, color}, b{{x1, y0}, {u1, v0}, color};
    const UiVertex c{{x1, y1}, {u1, v1}, color}, d{{x0, y1}, {u0, v1}, color};
    drawTriangles({a, b, c, a, c, d}, texture);
}
