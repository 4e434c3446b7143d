/*
 * Fixes how malformed UTF-8 is repaired and how text converts to code points and back. Each repair
 * case compares whole strings, so both the number of replacement characters and the bytes kept
 * around them count.
 */
#include "game/ads/config/Utf8.h"

#include <gtest/gtest.h>

// One U+FFFD per maximal prefix of a valid sequence, as the Unicode standard recommends.
TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    // E0, ED and F4 restrict their second byte more than other leads do. When that byte is out of
    // range, the lead stands alone and the continuation bytes after it count singly, so E0 80 AF
    // gives three marks. E2 82 is a valid beginning and gives one.
    struct Case {
        const char* what;
        std::string in, out;
    } cases[] = {
        {"plain ASCII", "abc", "abc"},
        {"valid two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"lone continuation",
         "a\x80"
         "b",
         "a" + r + "b"},
        {"invalid lead bytes", "\xC0\xC1\xF5\xFF", r + r + r + r},
        {"truncated at the end", "a\xE2\x82", "a" + r},
        {"truncated before ASCII",
         "\xF0\x9F"
         "z",
         r + "z"},
        {"overlong three-byte form", "\xE0\x80\xAF", r + r + r},
        {"encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::sanitized(c.in), c.out) << c.what;
}

TEST(Utf8, DecodeAndEncodeRoundTripCodePoints) {
    // One character of each length from one to four bytes: ten bytes become four code points.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8::decode(text), (std::u32string{U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}));
    EXPECT_EQ(Utf8::encode(Utf8::decode(text)), text);
}
