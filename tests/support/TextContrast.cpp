/*
 * Measures how readable the labels on screen are, by repainting the root canvases into a recorder
 * instead of onto a display. Each recorded draw keeps its triangles in screen pixels and the
 * graphic that made it, in paint order. For each text draw, readings() samples points where glyphs
 * have ink, drops those hidden by later pictures, and compares the ink with the pictures beneath.
 * It keeps the worst point, and failures() reports the readings that fall below the required
 * ratio.
 */
#include "tests/support/TextContrast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace {

constexpr int columns = 16, rows = 5;  // sample grid over a label's rectangle
constexpr float inkAlpha = 0.5f;       // a glyph pixel with this much cover is ink
constexpr float coverAlpha = 0.5f;     // a later picture this opaque hides the label

// The canvases' draws in screen pixels, each with the graphic that made it.
class Recorder final : public UiPainter {
public:
    struct Draw {
        const Graphic* graphic;
        std::vector<UiVertex> vertices;
        const Texture2D* texture;
    };

    void beginCanvas(const Vector2& size) override {
        // Canvas units to pixels: an 800-unit-wide canvas on a 1600-pixel screen gives a factor of
        // 2. This must run before a canvas's draws, which are scaled as they arrive.
        toPixels_ = {static_cast<float>(Screen::width()) / size.x, static_cast<float>(Screen::height()) / size.y};
    }
    void drawTriangles(const std::vector<UiVertex>& vertices, const Texture2D* texture) override {
        Draw draw{current, vertices, texture};
        for (UiVertex& v : draw.vertices) v.position = {v.position.x * toPixels_.x, v.position.y * toPixels_.y};
        draws.push_back(std::move(draw));
    }

    // Set before each graphic paints, because drawTriangles is not told whose triangles it
    // receives.
    const Graphic* current = nullptr;
    std::vector<Draw> draws;

private:
    Vector2 toPixels_{1.0f, 1.0f};
};

Recorder paintAll() {
    Recorder recorder;
    for (Canvas* canvas : Canvas::rootCanvases()) {
        const Vector2 size = canvas->size();
        recorder.beginCanvas(size);
        for (const Canvas::Item& item : canvas->drawOrder()) {
            recorder.current = item.graphic;
            item.graphic->paint(recorder, item.graphic->rectOn(size), item.alpha, canvas->scaleFactor());
        }
    }
    return recorder;
}

Color mix(const Color& a, const Color& b, const Color& c, float wa, float wb, float wc) {
    return {a.r * wa + b.r * wb + c.r * wc, a.g * wa + b.g * wb + c.g * wc, a.b * wa + b.b * wb + c.b * wc,
            a.a * wa + b.a * wb + c.a * wc};
}

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The draw's colour at `p` (its vertex colour times its texture there), or none where it does not reach.
std::optional<Color> colourAt(const Recorder::Draw& draw, const Vector2& p) {
    // Vertices come as plain triples, one triangle each. The first triangle that contains the
    // point decides the colour.
    for (size_t i = 0; i + 2 < draw.vertices.size(); i += 3) {
        const UiVertex &a = draw.vertices[i], &b = draw.vertices[i + 1], &c = draw.vertices[i + 2];
        const float d = (b.position.y - c.position.y) * (a.position.x - c.position.x) +
                        (c.position.x - b.position.x) * (a.position.y - c.position.y);
        // d is twice the triangle's signed area; a value near zero means a degenerate triangle,
        // which would make the divisions below blow up.
        if (std::abs(d) < 1e-6f) continue;
        const float wa = ((b.position.y - c.position.y) * (p.x - c.position.x) +
                          (c.position.x - b.position.x) * (p.y - c.position.y)) /
                         d;
        const float wb = ((c.position.y - a.position.y) * (p.x - c.position.x) +
                          (a.position.x - c.position.x) * (p.y - c.position.y)) /
                         d;
        const float wc = 1.0f - wa - wb;
        // The three weights add up to 1 and are all non-negative inside the triangle or on its
        // edge. Dividing by the signed area makes this hold for either winding.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        Color colour = mix(a.color, b.color, c.color, wa, wb, wc);
        if (draw.texture) {
            // Color serves here as a plain four-number carrier: u travels in r and v in g.
            const Color uv = mix({a.uv.x, a.uv.y, 0, 0}, {b.uv.x, b.uv.y, 0, 0}, {c.uv.x, c.uv.y, 0, 0}, wa, wb, wc);
            const Texture2D& t = *draw.texture;
            colour = times(colour, t.getPixel(static_cast<int>(uv.r * static_cast<float>(t.width())),
                                              static_cast<int>(uv.g * static_cast<float>(t.height()))));
        }
        return colour;
    }
    return std::nullopt;
}

Color over(const Color& top, const Color& below) {
    // The result is opaque, which is right only while the layer below is opaque too; background()
    // ensures that by forcing its alpha to 1.
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1.0f};
}

Color background() {
    const Camera* camera = Camera::main();
    if (!camera) return Color::black();
    const Color c = camera->clearFlags() == CameraClearFlags::Skybox ? Camera::skyColor : camera->backgroundColor();
    return {c.r, c.g, c.b, 1.0f};
}

bool isText(const Recorder::Draw& draw) { return dynamic_cast<const Text*>(draw.graphic) != nullptr; }

// What lies under `p` when draw `index` is made: the pictures before it laid over the background.
Color behind(const std::vector<Recorder::Draw>& draws, size_t index, const Vector2& p) {
    Color colour = background();
    // Paint order matters, since each picture is blended over the result so far. Text is left out,
    // so another label's glyphs never count as background.
    for (size_t i = 0; i < index; ++i)
        if (!isText(draws[i]))
            if (const auto c = colourAt(draws[i], p)) colour = over(*c, colour);
    return colour;
}

bool coveredLater(const std::vector<Recorder::Draw>& draws, size_t index, const Vector2& p) {
    // Only a single picture of at least coverAlpha hides a point. Fainter ones are ignored, and
    // several faint layers are not added together.
    for (size_t i = index + 1; i < draws.size(); ++i)
        if (!isText(draws[i]))
            if (const auto c = colourAt(draws[i], p); c && c->a >= coverAlpha) return true;
    return false;
}

double channel(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    // Undoes the sRGB curve, because luminance has to be summed from linear light.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const Color& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// The points of a label's draw where its glyphs have ink and that lie on the screen.
std::vector<Vector2> inkPoints(const Recorder::Draw& draw) {
    std::vector<Vector2> points;
    // The inverted start values make the first vertex set all four bounds. A draw with no vertices
    // yields points far off the screen, which are skipped below.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const UiVertex& v : draw.vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Samples sit at cell centres: for a label 160 pixels wide starting at 0, the first
            // column is at x = 5 and the last at x = 155.
            const Vector2 p{left + (right - left) * (static_cast<float>(column) + 0.5f) / columns,
                            bottom + (top - bottom) * (static_cast<float>(row) + 0.5f) / rows};
            if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(Screen::width()) ||
                p.y >= static_cast<float>(Screen::height()))
                continue;
            const auto c = colourAt(draw, p);
            // The threshold scales with the label's own alpha, so fading does not remove ink: at
            // alpha 0.4 a pixel needs 0.2, still half cover. Testing c first also keeps front()
            // away from an empty draw.
            if (c && c->a >= inkAlpha * draw.vertices.front().color.a) points.push_back(p);
        }
    return points;
}

}  // namespace

double TextContrast::ratio(const Color& a, const Color& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. White against
    // black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextContrast::required(const Reading& reading) {
    // Size 30 needs 3.0 when bold but 4.5 when regular.
    const bool large = reading.fontSize >= 36 || (reading.bold && reading.fontSize >= 28);
    return large ? 3.0 : 4.5;
}

std::vector<TextContrast::Reading> TextContrast::readings() {
    const Recorder recorder = paintAll();
    const std::vector<Recorder::Draw>& draws = recorder.draws;
    std::vector<Reading> all;
    for (size_t i = 0; i < draws.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(draws[i].graphic);
        if (!text || text->text().find_first_not_of(" \n") == std::string::npos) continue;
        std::vector<Vector2> points = inkPoints(draws[i]);
        const size_t inked = points.size();
        std::erase_if(points, [&](const Vector2& p) { return coveredLater(draws, i, p); });
        // No ink on screen, or all of it covered: there is nothing to read, so the label gets no
        // reading at all.
        if (points.empty()) continue;
        // The label's full colour is used, not the sampled one, so that soft glyph edges do not
        // lower the ratio.
        const Color ink = draws[i].vertices.front().color;
        Reading reading;
        reading.path = text->gameObject().path();
        reading.words = text->text();
        reading.fontSize = text->fontSize();
        reading.bold = text->fontStyle() == FontStyle::Bold || text->fontStyle() == FontStyle::BoldAndItalic;
        // Above any possible ratio, so the first point always replaces it and fills in ink and
        // behind.
        reading.ratio = 1e9;
        reading.covered = static_cast<int>(inked - points.size());
        for (const Vector2& p : points) {
            const Color under = behind(draws, i, p);
            // Translucent ink is blended first: white at alpha 0.5 over black is judged as mid
            // grey.
            const double r = ratio(over(ink, under), under);
            if (r < reading.ratio) reading.ratio = r, reading.ink = over(ink, under), reading.behind = under;
        }
        all.push_back(std::move(reading));
    }
    return all;
}

std::string TextContrast::failures() {
    std::ostringstream out;
    for (const Reading& r : readings()) {
        // The unrounded ratio is compared, so 4.498 fails although it is printed as 4.5.
        if (r.ratio >= required(r)) continue;
        const auto hex = [](const Color& c) {
            // Room for "#RRGGBB" and the closing null.
            char s[8];
            std::snprintf(s, sizeof s, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                          static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
            return std::string(s);
        };
        out << r.path << " \"" << r.words.substr(0, 40) << "\" " << hex(r.ink) << " on " << hex(r.behind) << ": "
            << std::round(r.ratio * 100) / 100 << ":1 (needs " << required(r) << ":1)\n";
    }
    return out.str();
}
