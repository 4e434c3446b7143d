#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The rider outfit pictures: four male shirts and helmets, three female shirts and the female helmet,
// drawn from colours and stripes, written as PNG.
class RiderTextures {
public:
    struct Picture {
        std::string file;  // under textures/panel/
        std::vector<unsigned char> rgb;
    };

    static constexpr int size = 64;

    static std::vector<Picture> all();
    static bool write(const Picture& picture, const std::filesystem::path& folder);
};
