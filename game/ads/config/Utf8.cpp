/*
 * Converts between UTF-8 and code points, replacing malformed input instead of failing. decode()
 * steps through the bytes one sequence at a time, encode() writes each code point in its shortest
 * form, and sanitized() chains the two to get well-formed text.
 */
#include "game/ads/config/Utf8.h"

#include <cstdint>

namespace {

constexpr char32_t replacement = 0xFFFD;

// The length of at least 1 is what makes the loop in decode() end, even on malformed input.
struct Decoded {
    char32_t codePoint;
    std::size_t length;  // bytes consumed; at least 1
};

bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The bounds of the second byte, which also rule out overlong forms, surrogates and values past U+10FFFF.
bool secondByteFits(std::uint8_t lead, std::uint8_t second) {
    // E0 80 would start an overlong form, ED A0 a surrogate, F0 80 an overlong form and F4 90 a
    // value past U+10FFFF.
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return isContinuation(second);
}

// A malformed sequence is replaced by one U+FFFD per maximal prefix of a valid sequence.
Decoded decodeOne(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF cannot start a sequence, so each is
        // replaced alone.
        return {replacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size()) return {replacement, i};
        const auto b = static_cast<std::uint8_t>(bytes[at + i]);
        // The byte that does not fit is not consumed: E2 82 41 gives one U+FFFD for two bytes, and
        // 41 is then read as a letter.
        if (i == 1 ? !secondByteFits(lead, b) : !isContinuation(b)) return {replacement, i};
        value = (value << 6) | (b & 0x3F);
    }
    return {value, length};
}

// U+00E9 falls in the two-byte range and is written as C3 A9.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u32string Utf8::decode(std::string_view bytes) {
    std::u32string out;
    // Each code point uses up at least one byte, so this is room enough.
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded d = decodeOne(bytes, at);
        out += d.codePoint;
        at += d.length;
    }
    return out;
}

std::string Utf8::encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

std::string Utf8::sanitized(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) < 0x80) ++at;
    // Pure ASCII is well-formed already and skips the conversion.
    if (at == bytes.size()) return std::string(bytes);
    std::string out(bytes.substr(0, at));
    // Only ASCII lies before at, so decoding starts at a sequence boundary and gives the same
    // result as decoding the whole text.
    out += encode(decode(bytes.substr(at)));
    return out;
}
