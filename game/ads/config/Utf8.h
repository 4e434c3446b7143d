#pragma once
#include <string>
#include <string_view>

// UTF-8 text as the configuration documents carry it: malformed sequences read as U+FFFD, as the
// original platform's decoder reads them.
class Utf8 {
public:
    static std::string sanitized(std::string_view bytes);
    static std::u32string decode(std::string_view bytes);
    static std::string encode(std::u32string_view codePoints);
};
