#pragma once
#include <optional>
#include <string>

// Whole files as bytes, with the reason when they cannot be read or written.
class TextFile {
public:
    static std::optional<std::string> read(const std::string& path, std::string& error);
    static bool write(const std::string& path, const std::string& text, std::string& error);
};
