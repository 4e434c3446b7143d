#pragma once
#include "tools/gifs/GifWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Small GIFs that each use one feature of the format, with the composed frames a correct decoder must show.
// Expected frames are drawn as letters, one string a row: '.' transparent, R G B Y W K C M the primary
// colours, white and black, and 'a' ... 'p' sixteen greys.
struct GifSample {
    std::string name;
    GifSpec spec;
    std::vector<std::vector<std::string>> expectedFrames;
    std::vector<float> delays;
    int loopCount = -1;
};

class GifSamples {
public:
    static std::vector<GifSample> all();
    // The RGBA8 of rows of letters, top row first.
    static std::vector<std::uint8_t> rgba(const std::vector<std::string>& rows);
    // Palette indices of rows of letters against a palette of letters; '.' is `transparent`.
    static std::vector<std::uint8_t> indices(const std::vector<std::string>& rows, const std::string& palette,
                                             int transparent = 0);
    static std::vector<GifColour> colours(const std::string& palette);
};
