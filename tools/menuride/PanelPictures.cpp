/*
 * Draws a ring into an RGBA buffer in memory and writes it as a PNG into the given folder, which
 * must already exist; the result is false when the write fails.
 */
#include "tools/menuride/PanelPictures.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

bool PanelPictures::writeRing(const std::filesystem::path& folder) {
    std::vector<unsigned char> rgba(static_cast<size_t>(size * size * 4));
    // Pixels count from 0 to 127, so the middle is 63.5. The rims lie at 63 and 45.36, and a pixel
    // exactly on one gets half cover, alpha 127.
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    const float outer = static_cast<float>(size) * 0.5f - 1.0f;
    const float inner = outer * 0.72f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // One pixel of soft edge on both rims.
            const float cover = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
            unsigned char* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(cover * 255.0f);
        }
    const std::string path = (folder / ring).string();
    return stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}
