#pragma once
#include <optional>
#include <string>

// The pass phrase a command works with: the first line of a file, or this build's own.
class PassPhrase {
public:
    // The build's pass phrase when `file` is empty.
    static std::optional<std::string> load(const std::string& file, std::string& error);
};
