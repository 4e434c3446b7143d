#pragma once
#include "engine/math/Color.h"

#include <string>
#include <vector>

// What a player can read: every label the canvases draw on the screen now, with its ink and the colour
// under it. The canvases are painted into a recorder, and at points where the label's glyphs have ink,
// everything drawn before it there (pictures and their textures, faded as drawn) is laid over the main
// camera's background. Labels slid off the screen or covered by a later picture are not read.
class TextContrast {
public:
    struct Reading {
        std::string path;
        std::string words;
        int fontSize = 0;
        bool bold = false;
        Color ink;
        Color behind;  // at the point of least contrast
        double ratio = 0.0;
        int covered = 0;  // inked points hidden by a later picture
    };

    static std::vector<Reading> readings();
    // The contrast ratio of two opaque colours given in sRGB (1 to 21).
    static double ratio(const Color& a, const Color& b);
    // 3:1 for large titles (36 canvas units and up, or bold from 28), 4.5:1 for everything else.
    static double required(const Reading& reading);
    // The readings below what they require, one line each; empty when every label reads.
    static std::string failures();
};
