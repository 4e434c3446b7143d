#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648, with padding) on OpenSSL. White space between characters is ignored, as the
// original platform's decoder ignores it.
class Base64 {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    // None for anything that is not Base64.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};
