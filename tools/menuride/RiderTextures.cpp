/*
 * Draws the rider outfits as 64 x 64 RGB pictures in memory and saves them as PNG. The outfit
 * tables feed paint, which turns one outfit into pixels; all gathers the results under their file
 * names, and write encodes one of them into a folder. Drawing touches no disk, so pictures can be
 * made without a folder to put them in.
 */
#include "tools/menuride/RiderTextures.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <array>
#include <cmath>

namespace {

using Rgb = std::array<unsigned char, 3>;

struct Outfit {
    Rgb base, stripe;
    // Divides the picture size in paint; 0 would make the period infinite and give every pixel the
    // stripe colour.
    int stripes;  // diagonal stripes across the picture
};

constexpr std::array<Outfit, 4> maleOutfits{{{{200, 30, 30}, {245, 245, 245}, 2},
                                             {{25, 80, 200}, {250, 210, 40}, 3},
                                             {{30, 150, 60}, {20, 20, 20}, 4},
                                             {{40, 40, 45}, {250, 120, 20}, 5}}};
constexpr std::array<Outfit, 3> femaleOutfits{
    {{{220, 60, 150}, {255, 255, 255}, 2}, {{120, 40, 190}, {80, 230, 220}, 3}, {{250, 150, 30}, {60, 20, 90}, 4}}};

RiderTextures::Picture paint(const std::string& file, const Outfit& outfit, bool visor) {
    RiderTextures::Picture p{file, std::vector<unsigned char>(RiderTextures::size * RiderTextures::size * 3)};
    // Two stripes give a period of 32: along x + y, the first 10 of every 32 steps take the stripe
    // colour and the rest the base.
    const float period = static_cast<float>(RiderTextures::size) / static_cast<float>(outfit.stripes);
    for (int y = 0; y < RiderTextures::size; ++y)
        for (int x = 0; x < RiderTextures::size; ++x) {
            const float along = std::fmod(static_cast<float>(x + y), period);
            Rgb c = along < period * 0.3f ? outfit.stripe : outfit.base;
            // The dark band covers rows 23 to 35 and replaces the stripes there.
            if (visor && y > RiderTextures::size * 0.35 && y < RiderTextures::size * 0.55) c = {15, 20, 30};
            // A soft shade towards the edges keeps flat faces from looking like paper.
            const float dx = (static_cast<float>(x) - 31.5f) / 32.0f;
            // The factor stays between about 0.76 and 1, so the cast back to a byte cannot
            // overflow: at x = 0 a 200 becomes 151.
            const float shade = 1.0f - 0.25f * dx * dx;
            unsigned char* out = &p.rgb[static_cast<size_t>((y * RiderTextures::size + x) * 3)];
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<unsigned char>(static_cast<float>(c[static_cast<size_t>(i)]) * shade);
        }
    return p;
}

}  // namespace

std::vector<RiderTextures::Picture> RiderTextures::all() {
    std::vector<Picture> pictures;
    for (size_t i = 0; i < maleOutfits.size(); ++i) {
        pictures.push_back(paint("male_shirt_" + std::to_string(i + 1) + ".png", maleOutfits[i], false));
        pictures.push_back(paint("male_helmet_" + std::to_string(i + 1) + ".png", maleOutfits[i], true));
    }
    for (size_t i = 0; i < femaleOutfits.size(); ++i)
        pictures.push_back(paint("female_shirt_" + std::to_string(i + 1) + ".png", femaleOutfits[i], false));
    // One helmet serves all three female shirts, so its name has no number.
    pictures.push_back(paint("female_helmet.png", {{245, 245, 250}, {220, 60, 150}, 3}, true));
    return pictures;
}

bool RiderTextures::write(const Picture& picture, const std::filesystem::path& folder) {
    const std::string path = (folder / picture.file).string();
    // The stride is size * 3 because paint packs the rows without padding. The folder must already
    // exist.
    return stbi_write_png(path.c_str(), size, size, 3, picture.rgb.data(), size * 3) != 0;
}
