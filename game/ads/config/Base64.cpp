/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decoding strips white
 * space and checks the form itself before OpenSSL sees the text, then cuts off the bytes that
 * stand for padding.
 */
#include "game/ads/config/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The characters before the trailing '=' padding.
std::size_t dataLength(const std::string& compact) {
    const std::size_t last = compact.find_last_not_of('=');
    return last == std::string::npos ? 0 : last + 1;
}

// Whole quartets of the alphabet, with at most two '=' at the very end.
bool isWellFormed(const std::string& compact) {
    const std::size_t data = dataLength(compact);
    // "QQ==" has 2 data characters and 2 of padding and passes; "====" has 4 of padding and is
    // refused. Empty text passes and decodes to no bytes.
    if (compact.size() % 4 != 0 || compact.size() - data > 2) return false;
    return std::all_of(compact.begin(), compact.begin() + static_cast<std::ptrdiff_t>(data), isAlphabet);
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    // Keeps the encoded length within the int that OpenSSL returns; longer input gives empty text.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) return {};
    // Three bytes become four characters, rounded up. OpenSSL also writes a closing NUL, which
    // lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(written, 0)));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) compact += c;
    if (!isWellFormed(compact) || compact.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    // For "QQ==" this is 3 bytes, cut to 1 at the end.
    std::vector<std::uint8_t> bytes(compact.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (decoded < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(decoded) - (compact.size() - dataLength(compact)));
    return bytes;
}
