#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The house ads' picture cache in the persistent-data folder. File names are built from package names that
// remote documents supply, so a name that could reach outside the folder or confuse the file system is
// refused; writes go to a temporary file renamed into place, so a killed download never leaves half a picture.
class PromoCache {
public:
    static constexpr std::size_t maxNameBytes = 200;

    // Persistent-data folder + "/" + package + suffix; none, with a log line, when the package name is unsafe.
    static std::optional<std::string> path(const std::string& package, const std::string& suffix);
    // Why a package name cannot name a cache file, or "" when it can.
    static std::string refusal(const std::string& package);

    static bool exists(const std::string& file);
    static std::optional<std::vector<std::uint8_t>> read(const std::string& file);
    // False, with a log line and nothing left behind, when the file cannot be written.
    static bool write(const std::string& file, const std::vector<std::uint8_t>& bytes);
    static bool write(const std::string& file, const std::string& text);
};
