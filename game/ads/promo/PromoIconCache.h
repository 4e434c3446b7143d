#pragma once
#include "engine/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The promo icons' cache: persistent data + "/" + package + ".png", holding the bytes as downloaded, kept
// for good and shared by every icon and every later run. An icon is downloaded at most once: a stored one is
// read, and one asked for while its download runs waits for that download.
class PromoIconCache {
public:
    static constexpr const char* extension = ".png";

    struct Result {
        std::optional<std::vector<std::uint8_t>> bytes;
        std::string error;
    };

    // The icon's file, or none (logged) when the package cannot name one.
    static std::optional<std::string> file(const std::string& package);
    // Fills `out` with the icon's bytes from the cache, or from `url` (then stores them).
    static Routine fetch(std::string url, std::string package, Result& out);
};
