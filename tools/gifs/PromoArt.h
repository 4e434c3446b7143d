#pragma once
#include "tools/gifs/GifWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// The house-ad pictures of the studio's other games, drawn from a title and a colour: an animated GIF of a
// bike riding across a banner, a square icon and a full-screen picture.
struct PromoGame {
    std::string package;
    std::string title;
    GifColour colour;
};

struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class PromoArt {
public:
    static std::vector<PromoGame> games();
    static GifSpec animatedBanner(const PromoGame& game, int frames, int width, int height);
    static RgbaPicture icon(const PromoGame& game, int side);
    static RgbaPicture fullScreen(const PromoGame& game, int width, int height);
};
