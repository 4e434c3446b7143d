/*
 * Draws a label as one textured quad. paint() converts the font size and rectangle width to screen
 * pixels, rasterised() supplies a texture for them, and placed() turns its pixel size back into
 * canvas units and aligns it.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns and rows of the nine anchors: 0 left/upper, 1 centre/middle, 2 right/lower.
int columnOf(TextAnchor a) { return static_cast<int>(a) % 3; }
// Both helpers rely on the enum's order, three anchors to a row: LowerCenter is 7, so row 2 and
// column 1.
int rowOf(TextAnchor a) { return static_cast<int>(a) / 3; }

// Whole screen pixels keep glyphs sharp.
float snapped(float canvasUnits, float scale) { return std::round(canvasUnits * scale) / scale; }

}  // namespace

// The component engine's default label colour.
Text::Text() { setColor({50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}); }

void Text::reflect(Reflect<Text>& r) {
    r.inherit<Graphic>()
        .field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("fontStyle", &Text::fontStyle_)
        .field("alignment", &Text::alignment_);
}

STUNTLINE_COMPONENT(Text);

const Texture2D* Text::rasterised(int pixelSize, int wrapWidth) {
    Rendered& r = rendered_;
    // Colour and alpha are absent from this comparison because they are applied when drawing, so
    // fading a label costs no new render.
    if (r.text != text_ || r.pixelSize != pixelSize || r.style != fontStyle_ || r.wrapWidth != wrapWidth ||
        r.alignment != alignment_) {
        // The inputs are stored even if rendering yields no texture, so a failed render isn't
        // repeated until one of them changes.
        r = {text_, pixelSize, fontStyle_, wrapWidth, alignment_, nullptr};
        r.texture =
            Font::render(text_, pixelSize, fontStyle_, wrapWidth, static_cast<LineAlignment>(columnOf(alignment_)));
    }
    return r.texture.get();
}

Text::Rect Text::placed(const Rect& rect, const Texture2D& texture, float scale) const {
    const float width = static_cast<float>(texture.width()) / scale;
    const float height = static_cast<float>(texture.height()) / scale;
    const float spareX = rect.width - width;
    const float spareY = rect.height - height;
    const float x = rect.x + spareX * static_cast<float>(columnOf(alignment_)) / 2.0f;
    // Rectangles start at the bottom, so the row is flipped: the upper row puts all the spare
    // height below the text. Text too tall gives a negative spare and, when upper aligned,
    // overflows downwards.
    const float y = rect.y + spareY * static_cast<float>(2 - rowOf(alignment_)) / 2.0f;
    return {snapped(x, scale), snapped(y, scale), width, height};
}

void Text::paint(UiPainter& painter, const Rect& rect, float alpha, float scale) {
    // The scale is a divisor in placed() and snapped(), so it must be above zero.
    if (text_.empty() || scale <= 0.0f) return;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale));
    // Rounded down so that the wrapping width never exceeds the rectangle.
    const int wrapWidth = std::max(static_cast<int>(std::floor(rect.width * scale)), 0);
    const Texture2D* texture = rasterised(pixelSize, wrapWidth);
    if (!texture) return;
    painter.drawQuad(placed(rect, *texture, scale), {0, 0, 1, 1}, fadedColor(alpha), texture);
}
