#pragma once
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

class Texture2D;

// A vertex of screen overlays, in canvas units from the bottom left.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// Where screen overlays draw. Each canvas maps its own units onto the whole frame; later draws cover
// earlier ones.
class UiPainter {
public:
    using Rect = RectTransform::Rect;

    virtual ~UiPainter() = default;
    // The canvas about to draw spans `size` units across the whole frame.
    virtual void beginCanvas(const Vector2& size) = 0;
    // Triangles, three vertices each; a null texture draws the vertex colours alone.
    virtual void drawTriangles(const std::vector<UiVertex>& vertices, const Texture2D* texture) = 0;

    void drawQuad(const Rect& rect, const Rect& uv, const Color& color, const Texture2D* texture);
};
