#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes GIFs exactly as described, frame by frame, so tests and demo content can use every feature of the
// format: sub-rectangles, local colour tables, transparency, each disposal method, interlacing, looping.
struct GifColour {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct GifFrameSpec {
    int left = 0, top = 0, width = 0, height = 0;
    // One palette index a pixel, top row first.
    std::vector<std::uint8_t> indices;
    // Empty: the frame uses the global table.
    std::vector<GifColour> localColours;
    int transparentIndex = -1;
    // 0 unspecified, 1 keep, 2 clear to background, 3 restore previous.
    int disposal = 0;
    int delayCentiseconds = 0;
    bool interlaced = false;
};

struct GifSpec {
    int width = 0, height = 0;
    std::vector<GifColour> globalColours;
    // -1: no looping extension.
    int loopCount = -1;
    std::vector<GifFrameSpec> frames;
};

class GifWriter {
public:
    // The file's bytes; empty, with the reason in `error`, when giflib refuses the description.
    static std::vector<std::uint8_t> write(const GifSpec& spec, std::string& error);
};
