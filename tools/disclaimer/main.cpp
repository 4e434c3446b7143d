// stuntline-disclaimer: draws the start-up splash's disclaimer picture into the streaming assets.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

// An RGBA image, four bytes per pixel, stored row by row from the top.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;

    // The cast comes first so the product is computed in size_t; all bytes start at zero, which is
    // transparent.
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {}

    // Fills from (x0, y0) up to but not including (x1, y1), clipped to the picture. It overwrites
    // without blending, so later fills win.
    void fill(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> colour) {
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
                std::copy(colour.begin(), colour.end(),
                          rgba.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4);
    }
};

struct Line {
    const char* text;
    int scale;
};

// stb_easy_font lays text out as axis-aligned quads, so drawing a line is filling its rectangles.
void drawCentred(Picture& picture, const Line& line, int top, std::array<std::uint8_t, 4> colour) {
    // A quad takes 64 bytes, so this holds 1024 of them.
    std::vector<char> quads(64 * 1024);
    char* text = const_cast<char*>(line.text);
    // No vertex colour is passed, since the fill below uses its own.
    const int count = stb_easy_font_print(0, 0, text, nullptr, quads.data(), static_cast<int>(quads.size()));
    // The font measures at scale 1, so the width is scaled before centring.
    const int left = (picture.width - stb_easy_font_width(text) * line.scale) / 2;
    const auto* vertices = reinterpret_cast<const float*>(quads.data());
    for (int q = 0; q < count; ++q) {
        // A vertex fills four float-sized slots, so a quad is 16 apart, and v[8], v[9] belong to
        // the third vertex, the corner opposite the first.
        const float* v = vertices + q * 16;  // four vertices of x, y, z and a packed colour
        // Scaling the font's coordinates turns each of its units into a scale x scale block: a
        // quad from 3 to 5 at scale 4 becomes 8 pixels wide.
        picture.fill(left + static_cast<int>(v[0]) * line.scale, top + static_cast<int>(v[1]) * line.scale,
                     left + static_cast<int>(v[8]) * line.scale, top + static_cast<int>(v[9]) * line.scale, colour);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = std::string(STUNTLINE_SOURCE_DIR) + "/assets/StreamingAssets/stuntlineDisclaimer.png";
    CLI::App app{"stuntline-disclaimer: the disclaimer picture of the start-up splash"};
    app.add_option("--out", out, "PNG file to write");
    // The macro returns from main itself on help or a usage error.
    CLI11_PARSE(app, argc, argv);

    Picture picture(512, 256);
    // Three nested fills make the border: yellow starts 8 pixels in and the dark inside 14 in,
    // leaving a frame 6 pixels thick.
    picture.fill(0, 0, 512, 256, {24, 24, 28, 255});
    picture.fill(8, 8, 504, 248, {240, 196, 40, 255});
    picture.fill(14, 14, 498, 242, {24, 24, 28, 255});
    const std::array<std::uint8_t, 4> white{250, 250, 250, 255};
    drawCentred(picture, {"DISCLAIMER", 4}, 40, {240, 196, 40, 255});
    drawCentred(picture, {"The stunts in this game are performed", 2}, 110, white);
    drawCentred(picture, {"by virtual riders on virtual tracks.", 2}, 140, white);
    drawCentred(picture, {"Do not try them in real life.", 2}, 180, white);
    // The last argument is the byte length of a row; rows are packed without padding. A result of
    // 0 means the file wasn't written.
    if (!stbi_write_png(out.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        std::cerr << "stuntline-disclaimer: cannot write " << out << '\n';
        return 1;
    }
    std::cout << "wrote " << out << '\n';
    return 0;
}
