/*
 * Tests a text cipher whose container is Base64 over a 32-byte salt, a 32-byte IV and Rijndael-256
 * CBC blocks of padded text, with the key derived from a pass phrase. Containers built by OpenSSL
 * and libmcrypt test decryption on its own; encryption is then tested by decrypting its output.
 * Damaged containers and bytes that are not UTF-8 show how the entry points differ: Decrypt
 * answers a failure with empty text, while tryDecrypt and tryDecryptText return no value and give
 * a reason.
 */
#include "game/ads/config/StringCipher.h"

#include <gtest/gtest.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string passPhrase = "Test-Phrase-0016";

Bytes randomBytes(std::mt19937& rng, std::size_t size) {
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

// EVP_EncodeBlock writes four characters for each started group of three bytes and then a zero
// byte, hence the + 1. For 96 bytes the buffer is 4 * 32 + 1 = 129 long, and the resize cuts it to
// the 128 characters returned.
std::string base64(const Bytes& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size())));
    return text;
}

// A document container made without our code: OpenSSL's PBKDF2 and Base64, libmcrypt's Rijndael-256 CBC.
// `padded` is the plain text with its padding already applied, so broken padding can be built too.
std::string independentContainer(const Bytes& padded, const std::string& phrase, std::uint32_t seed = 1) {
    // With the default seed each call draws the same salt and IV, so a container depends only on
    // its text and phrase.
    std::mt19937 rng(seed);
    const Bytes salt = randomBytes(rng, 32), iv = randomBytes(rng, 32);
    Bytes key(32);
    // The 1000 rounds, the SHA-1 HMAC and the 32-byte key length must match what StringCipher
    // uses, or its decryption would work with another key.
    PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), static_cast<int>(phrase.size()), salt.data(), 32, 1000, 32, key.data());
    // The copy is encrypted in place. Nothing is padded here, so the caller must pass whole
    // 32-byte blocks.
    Bytes body = padded;
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    Bytes v = iv;
    mcrypt_generic_init(td, key.data(), 32, v.data());
    mcrypt_generic(td, body.data(), static_cast<int>(body.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    // Salt and IV go in front unencrypted, because the reader needs the salt to derive the key and
    // the IV to open the first block.
    Bytes all = salt;
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), body.begin(), body.end());
    return base64(all);
}

// Padding is added even when the text already fills its blocks, so the last byte tells how many to
// drop. The 7 bytes of "<Root/>" get 25 bytes of value 25, and a 32-byte text gets a whole block
// of 32s.
Bytes pkcs7(const std::string& text) {
    Bytes padded(text.begin(), text.end());
    const std::size_t pad = 32 - text.size() % 32;
    padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
    return padded;
}

// Four characters stand for three bytes, less one for each closing '='. A 128-byte container has
// 172 characters: 172 / 4 * 3 = 129, minus one '=' gives 128. The text must not be empty, since
// back() reads its last character.
std::size_t decodedSize(const std::string& base64Text) {
    return base64Text.size() / 4 * 3 - (base64Text.back() == '=') -
           (base64Text.size() > 1 && base64Text[base64Text.size() - 2] == '=');
}

}  // namespace

TEST(StringCipher, DecryptsAContainerBuiltWithOtherLibraries) {
    const std::string document = "<Root><IDs AdmobBanner=\"ca-app-pub-1\" Title=\"Caf\xC3\xA9\"/></Root>";
    const std::string container = independentContainer(pkcs7(document), passPhrase);
    EXPECT_EQ(StringCipher::Decrypt(container, passPhrase), document);

    // As fetched or shipped: wrapped in lines and ending in a line feed.
    std::string wrapped;
    // substr clips the last piece when fewer than 76 characters remain, so each piece, the last
    // included, ends in CR LF.
    for (std::size_t i = 0; i < container.size(); i += 76) wrapped += container.substr(i, 76) + "\r\n";
    EXPECT_EQ(StringCipher::Decrypt(wrapped, passPhrase), document);
}

TEST(StringCipher, EncryptRoundTripsWithAFreshSaltAndWholeBlocks) {
    // The lengths sit around the block boundary, where the amount of padding jumps from 1 byte at
    // 31 to a full 32 at 32.
    for (const std::size_t length : {0u, 1u, 31u, 32u, 33u, 1000u}) {
        std::string text(length, 'x');
        // The euro sign takes three bytes and '!' one, so four bytes replace four and the length
        // used below still holds.
        if (length > 4) text.replace(0, 4, "\xE2\x82\xAC!");  // a multi-byte character survives
        const std::string first = StringCipher::Encrypt(text, passPhrase);
        const std::string second = StringCipher::Encrypt(text, passPhrase);
        EXPECT_NE(first, second) << length;
        // 64 bytes are salt and IV. A length of 31 gives 64 + 32 = 96, while 32 needs a second
        // block for its padding and gives 128.
        EXPECT_EQ(decodedSize(first), 64 + 32 * (length / 32 + 1)) << length;
        EXPECT_EQ(StringCipher::Decrypt(first, passPhrase), text) << length;
        EXPECT_EQ(StringCipher::Decrypt(second, passPhrase), text) << length;
    }
}

TEST(StringCipher, EveryFailureGivesEmptyText) {
    std::mt19937 rng(7);
    const std::string good = independentContainer(pkcs7("<Root/>"), passPhrase);
    Bytes lastByteZero = pkcs7("<Root/>");
    // A padding count runs from 1 to 32, so 0 is refused although the block itself decrypts
    // normally.
    lastByteZero.back() = 0;
    // All 32 bytes agree with each other here; what is wrong is the count of 33, which is longer
    // than a block.
    Bytes padPastBlock(32, 33);
    Bytes unevenPadding = pkcs7("<Root/>!!!!!!!!!!!!!!!!!!!!!!!!!!!");  // ... 1e 1e 1e with one byte changed
    // The last byte still claims 30 bytes of padding, so reading the count alone would accept
    // this. It takes a comparison of the padding bytes with each other to refuse it.
    unevenPadding[unevenPadding.size() - 3] ^= 1;
    // Salts, IVs and random bodies come from fixed seeds. The wrong-phrase rows therefore decrypt
    // to the same bytes on each run, and whether their padding looks valid is not left to chance.
    struct Case {
        const char* what;
        std::string text;
        std::string phrase;
    } cases[] = {
        {"empty input", "", passPhrase},
        {"not Base64", "this is not base64!", passPhrase},
        {"Base64 with '=' inside", good.substr(0, 8) + "=" + good.substr(9), passPhrase},
        {"Base64 cut mid-quartet", good.substr(0, good.size() - 1), passPhrase},
        {"only a salt", base64(randomBytes(rng, 32)), passPhrase},
        {"salt and IV, no block", base64(randomBytes(rng, 64)), passPhrase},
        {"a partial block", base64(randomBytes(rng, 64 + 31)), passPhrase},
        {"a block and a bit", base64(randomBytes(rng, 64 + 33)), passPhrase},
        {"wrong pass phrase", good, "Test-Phrase-0017"},
        {"empty pass phrase", good, ""},
        {"padding byte 0", independentContainer(lastByteZero, passPhrase), passPhrase},
        {"padding past the block", independentContainer(padPastBlock, passPhrase), passPhrase},
        {"uneven padding bytes", independentContainer(unevenPadding, passPhrase), passPhrase},
    };
    for (const Case& c : cases) {
        // A new string for each row, so the reason checked below cannot be left over from the row
        // before.
        std::string why;
        EXPECT_EQ(StringCipher::Decrypt(c.text, c.phrase), "") << c.what;
        EXPECT_FALSE(StringCipher::tryDecrypt(c.text, c.phrase, why).has_value()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // The unchanged container still opens, so the rows derived from it failed because of their one
    // change.
    EXPECT_EQ(StringCipher::Decrypt(good, passPhrase), "<Root/>");
}

TEST(StringCipher, MalformedUtf8ReadsAsReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits that follow, and 'b' is
    // one of them.
    const std::string container = independentContainer(pkcs7("a\xFF"
                                                             "b\xE2\x82"),
                                                       passPhrase);
    // The stray FF and the cut-off pair E2 82 become one replacement character each, and the
    // letters around them survive.
    EXPECT_EQ(StringCipher::Decrypt(container, passPhrase),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

// What a wrong pass phrase gives when its padding happens to pass: bytes, not text.
TEST(StringCipher, TryDecryptTextRefusesBytesThatAreNotUtf8) {
    std::string why;
    // The padding is correct, so decryption succeeds. The text check then fails, as E8 9C is not
    // followed by a third continuation byte and C0 can never start a character.
    const std::string garbage = independentContainer(pkcs7("<\x07\xE8\x9C\x36\xC0\xAF"), passPhrase);
    EXPECT_TRUE(StringCipher::tryDecrypt(garbage, passPhrase, why).has_value());
    EXPECT_FALSE(StringCipher::tryDecryptText(garbage, passPhrase, why).has_value());
    EXPECT_EQ(why, "not UTF-8 text (wrong pass phrase or damaged text)");

    const std::string text = "<Root a=\"\xE2\x82\xAC\"/>";
    EXPECT_EQ(StringCipher::tryDecryptText(independentContainer(pkcs7(text), passPhrase), passPhrase, why), text);
    // An earlier failure keeps its own reason: the text never reaches the UTF-8 check.
    EXPECT_FALSE(StringCipher::tryDecryptText("not base64!", passPhrase, why).has_value());
    EXPECT_EQ(why, "not Base64 text");
}
