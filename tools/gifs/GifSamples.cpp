/*
 * Defines small GIF animations together with the pictures a decoder should show after each frame.
 * Images are written as rows of letters, one letter per pixel; a palette string gives a letter its
 * index, and a single colour function gives it its colour, so input and expectation share one
 * notation. Each sample function aims at one feature: a disposal method, transparency, local
 * colour tables or interlacing. The float list in each sample repeats its frame delays in seconds,
 * so 10 hundredths is 0.1.
 */
#include "tools/gifs/GifSamples.h"

#include <array>

namespace {

// The letters a to p are greys in steps of 17, from 0 for 'a' to 15 * 17 = 255 for 'p'. Any other
// unlisted letter, '.' included, is transparent.
std::array<std::uint8_t, 4> colourOf(char letter) {
    if (letter >= 'a' && letter <= 'p') {
        const auto grey = static_cast<std::uint8_t>((letter - 'a') * 17);
        return {grey, grey, grey, 255};
    }
    switch (letter) {
        case 'R': return {255, 0, 0, 255};
        case 'G': return {0, 255, 0, 255};
        case 'B': return {0, 0, 255, 255};
        case 'Y': return {255, 255, 0, 255};
        case 'W': return {255, 255, 255, 255};
        case 'K': return {0, 0, 0, 255};
        case 'C': return {0, 255, 255, 255};
        case 'M': return {255, 0, 255, 255};
        default: return {0, 0, 0, 0};
    }
}

// The first row sets the width, so there must be at least one row and all must be equally long.
// The palette must list the letters in the order of the colour table the frame uses.
GifFrameSpec frame(int left, int top, const std::vector<std::string>& rows, const std::string& palette, int disposal,
                   int delay = 0) {
    GifFrameSpec f;
    f.left = left;
    f.top = top;
    f.width = static_cast<int>(rows.front().size());
    f.height = static_cast<int>(rows.size());
    f.indices = GifSamples::indices(rows, palette);
    f.disposal = disposal;
    f.delayCentiseconds = delay;
    return f;
}

const std::vector<std::string> red4 = {"RRRR", "RRRR", "RRRR", "RRRR"};
const std::vector<std::string> greenInRed = {"RRRR", "RGGR", "RGGR", "RRRR"};

// Disposal 1 leaves each frame standing, so the green square and then the blue pixel pile up on
// the red.
GifSample keep() {
    GifSample s{"disposal-keep", {4, 4, GifSamples::colours("KRGB"), 0, {}}, {}, {0.1f, 0.2f, 0.0f}, 0};
    s.spec.frames = {frame(0, 0, red4, "KRGB", 1, 10), frame(1, 1, {"GG", "GG"}, "KRGB", 1, 20),
                     frame(0, 0, {"B"}, "KRGB", 0)};
    s.expectedFrames = {red4, greenInRed, {"BRRR", "RGGR", "RGGR", "RRRR"}};
    return s;
}

// Disposal 2 on the green frame clears only its own 2 x 2 area before the blue pixel is drawn: the
// middle turns transparent and the red border stays.
GifSample background() {
    GifSample s{"disposal-background", {4, 4, GifSamples::colours("KRGB"), -1, {}}, {}, {0.05f, 0.05f, 0.05f}, -1};
    s.spec.frames = {frame(0, 0, red4, "KRGB", 0, 5), frame(1, 1, {"GG", "GG"}, "KRGB", 2, 5),
                     frame(3, 3, {"B"}, "KRGB", 0, 5)};
    s.expectedFrames = {red4, greenInRed, {"RRRR", "R..R", "R..R", "RRRB"}};
    return s;
}

// Two restores in a row: the second goes back to what the first restored.
GifSample previous() {
    GifSample s{"disposal-previous", {4, 4, GifSamples::colours("KRGBY"), 2, {}}, {}, {0, 0, 0, 0}, 2};
    // Green and blue are each undone after being shown, so blue appears on plain red and yellow
    // appears without blue.
    s.spec.frames = {frame(0, 0, red4, "KRGBY", 1), frame(1, 1, {"GG", "GG"}, "KRGBY", 3),
                     frame(0, 0, {"B"}, "KRGBY", 3), frame(3, 0, {"Y"}, "KRGBY", 1)};
    s.expectedFrames = {red4, greenInRed, {"BRRR", "RRRR", "RRRR", "RRRR"}, {"RRRY", "RRRR", "RRRR", "RRRR"}};
    return s;
}

// A first frame smaller than the canvas leaves the rest transparent; transparent pixels show the frame below.
GifSample transparency() {
    GifSample s{"transparency", {4, 3, GifSamples::colours(".RGBW"), 0, {}}, {}, {0, 0}, 0};
    s.spec.frames = {frame(0, 0, {"RRGG", "BBWW"}, ".RGBW", 1), frame(0, 0, {"W.W.", ".R.R", "G..."}, ".RGBW", 1)};
    // Index 0 is '.' in this palette. "W.W." over "RRGG" therefore gives "WRWG", the dots letting
    // R and G through.
    s.spec.frames[1].transparentIndex = 0;
    s.expectedFrames = {{"RRGG", "BBWW", "...."}, {"WRWG", "BRWR", "G..."}};
    return s;
}

// The last frame returns to the shared table: its R is index 1, which would come out as W if the
// second frame's own table were still in use.
GifSample localColours() {
    GifSample s{"local-colour-table", {3, 2, GifSamples::colours("KRGB"), -1, {}}, {}, {0, 0, 0}, -1};
    s.spec.frames = {frame(0, 0, {"RGB", "BGR"}, "KRGB", 1), frame(0, 0, {"YWC", "MYW"}, "YWCM", 1),
                     frame(0, 0, {"R"}, "KRGB", 1)};
    s.spec.frames[1].localColours = GifSamples::colours("YWCM");
    s.expectedFrames = {{"RGB", "BGR"}, {"YWC", "MYW"}, {"RWC", "MYW"}};
    return s;
}

// Eleven rows reach every pass of the interlace, each pass ending early.
GifSample interlaced() {
    // The outer columns carry a different grey in each row, so a row put in the wrong place shows.
    const std::vector<std::string> rows = {"aRa", "bGb", "cBc", "dYd", "eWe", "fKf", "gCg", "hMh", "iRi", "jGj", "kBk"};
    const std::string palette = "abcdefghijkRGBYWKCM";
    GifSample s{"interlaced", {3, 11, GifSamples::colours(palette), -1, {}}, {}, {0.5f, 0}, -1};
    s.spec.frames = {frame(0, 0, rows, palette, 1, 50), frame(1, 3, {"W", "W", "W", "W", "W"}, palette, 1)};
    s.spec.frames[0].interlaced = true;
    s.spec.frames[1].interlaced = true;
    auto second = rows;
    // The second frame is one pixel wide at left 1, top 3 and five rows high, so it covers column
    // 1 of rows 3 to 7.
    for (int y = 3; y < 8; ++y) second[static_cast<std::size_t>(y)][1] = 'W';
    s.expectedFrames = {rows, second};
    return s;
}

}  // namespace

// A new sample must be listed here to be handed out.
std::vector<GifSample> GifSamples::all() {
    return {keep(), background(), previous(), transparency(), localColours(), interlaced()};
}

// Four bytes per letter, row after row, without padding.
std::vector<std::uint8_t> GifSamples::rgba(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows)
        for (char letter : row) {
            const auto c = colourOf(letter);
            out.insert(out.end(), c.begin(), c.end());
        }
    return out;
}

// A letter's index is its first position in the palette; one that isn't there gets the
// `transparent` index.
std::vector<std::uint8_t> GifSamples::indices(const std::vector<std::string>& rows, const std::string& palette,
                                              int transparent) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows)
        for (char letter : row) {
            const auto at = palette.find(letter);
            out.push_back(static_cast<std::uint8_t>(at == std::string::npos ? transparent : at));
        }
    return out;
}

// Alpha is dropped, so '.' becomes a black entry; a pixel is see-through only by the frame's
// transparent index.
std::vector<GifColour> GifSamples::colours(const std::string& palette) {
    std::vector<GifColour> out;
    for (char letter : palette) {
        const auto c = colourOf(letter);
        out.push_back({c[0], c[1], c[2]});
    }
    return out;
}
