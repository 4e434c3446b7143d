/*
 * Paints a small scene of sky bands, ground, captions and a bike into a canvas of palette slots.
 * One drawing routine serves every picture: the banner keeps the slots as GIF indices and draws
 * once per frame at growing progress, while the icon and full-screen picture draw a single moment
 * and expand the slots to RGBA. The palette is built from the game's colour, so slot numbers and
 * palette entries must stay in step.
 */
#include "tools/gifs/PromoArt.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>

namespace {

// Palette slots of the drawings.
enum Slot : std::uint8_t { Sky0 = 0, Ground = 8, Title, Shadow, Bike, Wheel, Frame, Accent, SlotCount };

// A picture of palette indices.
struct Canvas {
    int width, height;
    std::vector<std::uint8_t> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}

    // The right and bottom edges are excluded, and the rectangle is clipped to the canvas. The
    // other drawing methods rely on this to pass coordinates that lie partly or wholly outside.
    void fill(int x0, int y0, int x1, int y1, std::uint8_t slot) {
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = slot;
    }

    // Both ends are included, so a radius of 3 spans 7 pixels.
    void disc(int cx, int cy, int radius, std::uint8_t slot) {
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) fill(x, y, x + 1, y + 1, slot);
    }

    // stb_easy_font lays text out as axis-aligned quads.
    void text(const std::string& line, int scale, int top, std::uint8_t slot) {
        // A quad takes 64 bytes, so this holds 1024 of them; stb_easy_font stops adding quads when
        // the buffer is full.
        std::vector<char> quads(64 * 1024);
        std::string copy = line;
        const int count = stb_easy_font_print(0, 0, copy.data(), nullptr, quads.data(), static_cast<int>(quads.size()));
        // The font's width is unscaled, hence the multiplication before centring. A line wider
        // than the canvas gets a negative left edge and loses both ends.
        const int left = (width - stb_easy_font_width(copy.data()) * scale) / 2;
        const auto* v = reinterpret_cast<const float*>(quads.data());
        // Each quad is four vertices of four floats' size, so 0 and 1 are the first corner's x and
        // y, and 8 and 9 those of the opposite corner.
        for (int q = 0; q < count; ++q, v += 16)
            fill(left + static_cast<int>(v[0]) * scale, top + static_cast<int>(v[1]) * scale,
                 left + static_cast<int>(v[8]) * scale, top + static_cast<int>(v[9]) * scale, slot);
    }
};

// With t from 0 to 1 the result stays between a and b: mix(30, 220, 1/7) is 57.14, rounded to 57.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// The sky runs from a fixed dark blue in slot 0 to the game's own colour in slot 7, the same
// colour the bike gets.
std::vector<GifColour> palette(const GifColour& colour) {
    std::vector<GifColour> p(SlotCount);
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 7.0f;
        p[static_cast<std::size_t>(Sky0 + i)] = {mix(30, colour.r, t), mix(40, colour.g, t), mix(70, colour.b, t)};
    }
    p[Ground] = {60, 48, 36};
    p[Title] = {250, 250, 250};
    p[Shadow] = {20, 20, 24};
    p[Bike] = colour;
    p[Wheel] = {16, 16, 16};
    p[Frame] = {200, 200, 210};
    p[Accent] = {255, 210, 40};
    return p;
}

// Later shapes cover earlier ones, so the order of the calls is the depth order, with the bike in
// front of the captions.
void drawScene(Canvas& c, const PromoGame& game, float progress) {
    // Multiplying before dividing makes each band start where the last one ended, and the eighth
    // ends exactly at the ground. At height 160 the bands are 16 rows each and the ground starts
    // at row 128.
    for (int band = 0; band < 8; ++band)
        c.fill(0, c.height * band / 10, c.width, c.height * (band + 1) / 10, Sky0 + band);
    const int groundTop = c.height * 8 / 10;
    c.fill(0, groundTop, c.width, c.height, Ground);
    const int scale = std::max(1, c.width / 100);
    // The shadow goes first, slightly lower, so that the title covers all but its lower edge.
    c.text(game.title, scale + 1, c.height / 10 + 2, Shadow);
    c.text(game.title, scale + 1, c.height / 10, Title);
    c.text("TAP TO PLAY", std::max(1, scale - 1), c.height * 6 / 10 + 1, Shadow);
    c.text("TAP TO PLAY", std::max(1, scale - 1), c.height * 6 / 10, Accent);
    const int wheel = std::max(3, c.height / 14);
    // The bike reaches three wheel radii to either side of x, and the path is longer than the
    // canvas by that much at both ends. On a 240 by 160 banner the radius is 11, so x runs from
    // -33 towards 273, and progress 0.5 gives 120, the middle.
    const int x = static_cast<int>(progress * (c.width + 6 * wheel)) - 3 * wheel;
    // Two full sine periods made positive give four hops per ride, each at most one wheel radius
    // high.
    const int hop = static_cast<int>(std::abs(std::sin(progress * 6.28318f * 2)) * wheel);
    const int axle = groundTop - wheel - hop;
    c.disc(x - 2 * wheel, axle, wheel, Wheel);
    c.disc(x + 2 * wheel, axle, wheel, Wheel);
    c.fill(x - 2 * wheel, axle - wheel, x + 2 * wheel, axle - wheel / 3, Bike);
    c.fill(x - wheel / 2, axle - 3 * wheel, x + wheel / 2, axle - wheel, Frame);
}

RgbaPicture toRgba(const Canvas& c, const std::vector<GifColour>& p) {
    RgbaPicture out{c.width, c.height, {}};
    out.rgba.reserve(c.pixels.size() * 4);
    for (std::uint8_t slot : c.pixels) out.rgba.insert(out.rgba.end(), {p[slot].r, p[slot].g, p[slot].b, 255});
    return out;
}

}  // namespace

std::vector<PromoGame> PromoArt::games() {
    return {{"com.stuntline.promo.rally", "RALLY", {220, 60, 40}},
            {"com.stuntline.promo.trials", "TRIALS", {40, 160, 220}},
            {"com.stuntline.promo.drift", "DRIFT", {240, 180, 30}},
            {"com.stuntline.promo.quad", "QUAD", {90, 190, 70}},
            {"com.stuntline.promo.surf", "SURF", {30, 200, 190}}};
}

GifSpec PromoArt::animatedBanner(const PromoGame& game, int frames, int width, int height) {
    GifSpec spec{width, height, palette(game.colour), 0, {}};
    for (int i = 0; i < frames; ++i) {
        Canvas c(width, height);
        // Progress stops one step short of 1, so the loop does not show the end of the ride and
        // its start as two separate frames.
        drawScene(c, game, static_cast<float>(i) / static_cast<float>(frames));
        GifFrameSpec f;
        f.width = width;
        f.height = height;
        // The canvas has the layout GifFrameSpec expects: one index a pixel, top row first.
        f.indices = std::move(c.pixels);
        // Each frame repaints the whole banner without transparency, so nothing has to be cleared
        // in between.
        f.disposal = 1;
        f.delayCentiseconds = 9;
        spec.frames.push_back(std::move(f));
    }
    return spec;
}

RgbaPicture PromoArt::icon(const PromoGame& game, int side) {
    Canvas c(side, side);
    drawScene(c, game, 0.5f);
    // The bars are 10 pixels thick at side 256 and vanish when the side is below 24.
    c.fill(0, 0, side, side / 24, Accent);
    c.fill(0, side - side / 24, side, side, Accent);
    return toRgba(c, palette(game.colour));
}

RgbaPicture PromoArt::fullScreen(const PromoGame& game, int width, int height) {
    Canvas c(width, height);
    // A little past the middle and in mid-hop, unlike the icon, whose 0.5 has the wheels on the
    // ground.
    drawScene(c, game, 0.55f);
    c.text("FREE ON THE STORE", std::max(1, width / 240), height * 7 / 10, Title);
    return toRgba(c, palette(game.colour));
}
