/*
 * Draws shapes and text into a row-by-row buffer of RGBA bytes and encodes it as PNG or JPEG. All
 * drawing ends in fill, which clips to the picture and overwrites the four channels without
 * blending, so later calls cover earlier ones. Lines are stamped discs and letters are filled
 * rectangles. The implementation macro puts the image writer's code into this translation unit, so
 * no other one in the same program may define it.
 */
#include "tools/pictures/Picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>

// The buffer starts as zeros, which is transparent black.
Picture::Picture(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4) {}

// x1 and y1 are exclusive, and an empty or inverted rectangle draws nothing.
void Picture::fill(int x0, int y0, int x1, int y1, Colour colour) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
            std::copy(colour.begin(), colour.end(), rgba_.begin() + (static_cast<std::ptrdiff_t>(y) * width_ + x) * 4);
}

void Picture::disc(int cx, int cy, int radius, Colour colour) {
    // The added radius rounds the rim, being close to (radius + 0.5) squared. Radius 0 gives one
    // pixel; radius 1 allows up to 2, so the corners pass and it is a 3 by 3 square.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius) fill(cx + x, cy + y, cx + x + 1, cy + y + 1, colour);
}

void Picture::line(int x0, int y0, int x1, int y1, int radius, Colour colour) {
    // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 keeps a
    // zero-length line from dividing by zero.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, radius, colour);
}

void Picture::frame(int x0, int y0, int x1, int y1, int thickness, Colour border, Colour inside) {
    fill(x0, y0, x1, y1, border);
    fill(x0 + thickness, y0 + thickness, x1 - thickness, y1 - thickness, inside);
}

int Picture::textWidth(const std::string& line, int scale) const {
    return stb_easy_font_width(const_cast<char*>(line.c_str())) * scale;
}

// stb_easy_font lays text out as axis-aligned quads, so drawing a line is filling its rectangles.
void Picture::text(const std::string& line, int centreX, int top, int scale, Colour colour) {
    // A quad takes 64 bytes, so this holds 1024 of them; the font stops adding quads when the
    // buffer is full.
    std::vector<char> quads(64 * 1024);
    const int count = stb_easy_font_print(0, 0, const_cast<char*>(line.c_str()), nullptr, quads.data(),
                                          static_cast<int>(quads.size()));
    const int left = centreX - textWidth(line, scale) / 2;
    const auto* vertices = reinterpret_cast<const float*>(quads.data());
    for (int q = 0; q < count; ++q) {
        // Opposite corners are enough for a rectangle: v[0], v[1] is the first vertex and v[8],
        // v[9] the third.
        const float* v = vertices + q * 16;  // four vertices of x, y, z and a packed colour
        fill(left + static_cast<int>(v[0]) * scale, top + static_cast<int>(v[1]) * scale,
             left + static_cast<int>(v[8]) * scale, top + static_cast<int>(v[9]) * scale, colour);
    }
}

bool Picture::writePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4) != 0;
}

bool Picture::writeJpeg(const std::string& path) const {
    return stbi_write_jpg(path.c_str(), width_, height_, 4, rgba_.data(), 92) != 0;
}
