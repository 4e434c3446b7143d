/*
 * Encrypts and decrypts short texts kept as Base64 over salt, IV and cipher text. Decryption runs
 * through plainBytes(), which checks the layout, derives the key from the salt, decrypts and
 * strips the padding; the public functions differ in how they treat bytes that are not UTF-8 and
 * in how they report failure. Encryption builds the same layout in one buffer, so the sizes and
 * offsets at the top must serve both directions.
 */
#include "game/ads/config/StringCipher.h"

#include "game/ads/config/Base64.h"
#include "game/ads/config/Rijndael256.h"
#include "game/ads/config/Utf8.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// The salt takes bytes 0 to 31, the IV bytes 32 to 63, and the cipher text starts at byte 64.
constexpr std::size_t saltSize = StringCipher::Keysize / 8;
constexpr std::size_t ivSize = Rijndael256::blockSize;
constexpr std::size_t headerSize = saltSize + ivSize;

using Bytes = std::vector<std::uint8_t>;
using Key = std::array<std::uint8_t, Rijndael256::keySize>;

// salt must point at saltSize readable bytes. The same pass phrase with another salt gives another
// key.
std::optional<Key> deriveKey(const std::string& passPhrase, const std::uint8_t* salt) {
    Key key;
    if (passPhrase.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt, saltSize,
                               StringCipher::DerivationIterations, static_cast<int>(key.size()), key.data()) != 1)
        return std::nullopt;
    return key;
}

// The padding length, or 0 when the last block does not end in valid PKCS#7 padding.
std::size_t paddingOf(const Bytes& plain) {
    if (plain.empty()) return 0;
    const std::uint8_t pad = plain.back();
    // Valid padding is at least one byte long, which leaves 0 free to mean failure.
    if (pad == 0 || pad > Rijndael256::blockSize || pad > plain.size()) return 0;
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad) return 0;
    return pad;
}

std::optional<std::string> failure(std::string& error, const char* why) {
    error = why;
    return std::nullopt;
}

// The plain bytes, unpadded and not yet read as UTF-8.
std::optional<std::string> plainBytes(const std::string& cipherText, const std::string& passPhrase,
                                      std::string& error) {
    const auto decoded = Base64::decode(cipherText);
    if (!decoded) return failure(error, "not Base64 text");
    // Even an empty text is padded to a full block, so the shortest valid input is 64 + 32 = 96
    // bytes.
    if (decoded->size() < headerSize + Rijndael256::blockSize)
        return failure(error, "too short for salt, IV and one block");
    Bytes body(decoded->begin() + headerSize, decoded->end());
    if (body.size() % Rijndael256::blockSize != 0) return failure(error, "not whole 32-byte blocks");
    const auto key = deriveKey(passPhrase, decoded->data());
    if (!key) return failure(error, "key derivation failed");
    // The result needs no check, because the size was tested above and that is the sole reason for
    // decryptCbc to fail.
    Rijndael256(*key).decryptCbc(std::span<const std::uint8_t, ivSize>(decoded->data() + saltSize, ivSize), body);
    const std::size_t pad = paddingOf(body);
    if (pad == 0) return failure(error, "bad padding (wrong pass phrase or damaged text)");
    return std::string(reinterpret_cast<const char*>(body.data()), body.size() - pad);
}

}  // namespace

std::optional<std::string> StringCipher::tryDecrypt(const std::string& cipherText, const std::string& passPhrase,
                                                    std::string& error) {
    const auto plain = plainBytes(cipherText, passPhrase, error);
    if (!plain) return std::nullopt;
    // Malformed sequences become U+FFFD here instead of making the call fail.
    return Utf8::sanitized(*plain);
}

std::optional<std::string> StringCipher::tryDecryptText(const std::string& cipherText, const std::string& passPhrase,
                                                        std::string& error) {
    auto plain = plainBytes(cipherText, passPhrase, error);
    // sanitized() returns well-formed text unchanged and its result is always well-formed, so a
    // difference means the bytes were not UTF-8.
    if (plain && Utf8::sanitized(*plain) != *plain)
        return failure(error, "not UTF-8 text (wrong pass phrase or damaged text)");
    return plain;
}

std::string StringCipher::Decrypt(const std::string& cipherText, const std::string& passPhrase) {
    std::string ignored;
    // An encrypted empty text also gives "", so callers who must tell it from a failure need
    // tryDecrypt().
    return tryDecrypt(cipherText, passPhrase, ignored).value_or("");
}

std::string StringCipher::Encrypt(const std::string& plainText, const std::string& passPhrase) {
    Bytes out(headerSize);
    // One call fills both the salt and the IV.
    if (RAND_bytes(out.data(), static_cast<int>(headerSize)) != 1) return {};
    const auto key = deriveKey(passPhrase, out.data());
    if (!key) return {};
    // A text of 5 bytes gets 27 bytes of padding, and one of 32 bytes gets a whole extra block, so
    // that there is always padding to remove.
    const std::size_t pad = Rijndael256::blockSize - plainText.size() % Rijndael256::blockSize;
    out.insert(out.end(), plainText.begin(), plainText.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    // Taken only after the inserts, since they may move the buffer.
    const std::span<std::uint8_t> body(out.data() + headerSize, out.size() - headerSize);
    Rijndael256(*key).encryptCbc(std::span<const std::uint8_t, ivSize>(out.data() + saltSize, ivSize), body);
    return Base64::encode(out);
}
