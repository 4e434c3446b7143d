/*
 * Picks a caption colour by computing the contrast white would have on the given colour.
 */
#include "tools/common/Ink.h"

#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as contrast ratios measure it.
double luminance(const std::string& colour) {
    const double weights[] = {0.2126, 0.7152, 0.0722};
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        // For i = 1 this reads offset 3: "#23823A" gives "82", 130 / 255.
        const double c = std::stoi(colour.substr(1 + 2 * static_cast<size_t>(i), 2), nullptr, 16) / 255.0;
        sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

}  // namespace

std::string Ink::on(const std::string& colour) {
    // White's luminance is 1, so the numerator is 1 + 0.05.
    const double whiteContrast = 1.05 / (luminance(colour) + 0.05);
    return whiteContrast >= 4.5 ? light : dark;
}
