#pragma once
#include <filesystem>

// The pictures of the ride's panels: the revive offer's ring, white on clear so that the image's colour
// tints it and its radial fill sweeps it.
class PanelPictures {
public:
    static constexpr int size = 128;
    static constexpr const char* ring = "revive_ring.png";

    static bool writeRing(const std::filesystem::path& folder);
};
