/*
 * Checks a Rijndael cipher with 32-byte blocks and 32-byte keys against fixed single-block
 * vectors, against libmcrypt on random CBC messages, and on lengths it must refuse. The helpers
 * turn hex text or generator output into byte vectors, and a 32-byte vector into a cipher object.
 * The CBC calls work in place and report success as a bool, so the tests keep the original message
 * apart from the buffer they hand over.
 */
#include "game/ads/config/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Two digits make one byte, so "2b7e" gives 0x2b and 0x7e. The loop bound drops a last odd digit,
// and std::stoi throws on a pair that holds no number.
Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes randomBytes(std::mt19937& rng, std::size_t size) {
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

// The key must hold at least 32 bytes: the span takes its length from the constant, not from the
// vector.
Rijndael256 cipherOf(const Bytes& key) { return Rijndael256(std::span<const std::uint8_t, 32>(key.data(), 32)); }

// libmcrypt's "rijndael-256" in CBC mode, no padding: the independent reference.
Bytes mcryptCbc(bool encrypt, const Bytes& key, const Bytes& iv, Bytes data) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != MCRYPT_FAILED);
    // libmcrypt takes non-const pointers, so it gets copies and the caller's key and IV stay
    // const.
    Bytes k = key, v = iv;
    EXPECT_EQ(mcrypt_generic_init(td, k.data(), static_cast<int>(k.size()), v.data()), 0);
    // Both calls overwrite data in place. With no padding added here, its size has to be a
    // multiple of 32.
    if (encrypt)
        mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
    else
        mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
    // The keyed state is ended first, while the module it belongs to is still open.
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

}  // namespace

// Published known answers for a 256-bit block and key: the first variable-key vector of the submission's
// KAT set, and the worked example with the digits of pi that the designers' and Gladman's vectors share.
TEST(Rijndael256, MatchesPublishedKnownAnswers) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"8000000000000000000000000000000000000000000000000000000000000000",
         "0000000000000000000000000000000000000000000000000000000000000000",
         "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
        {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
         "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
         "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const Case& c : cases) {
        const Rijndael256 cipher = cipherOf(fromHex(c.key));
        const Bytes plain = fromHex(c.plain), expected = fromHex(c.cipher);
        Bytes out(32);
        cipher.encryptBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected) << c.key;
        // Decryption starts from the published cipher text and not from out, so a mistake in one
        // direction cannot cancel a mistake in the other.
        cipher.decryptBlock(expected.data(), out.data());
        EXPECT_EQ(out, plain) << c.key;
    }
}

TEST(Rijndael256, CbcAgreesWithLibmcryptOnRandomMessages) {
    // The fixed seed repeats the same keys and messages on each run, so a failing round number can
    // be reproduced.
    std::mt19937 rng(20240917);
    for (int round = 0; round < 50; ++round) {
        const Bytes key = randomBytes(rng, 32), iv = randomBytes(rng, 32);
        // Whole blocks only: from 32 * 1 = 32 bytes up to 32 * 40 = 1280.
        const Bytes message = randomBytes(rng, 32 * (1 + rng() % 40));
        const Rijndael256 cipher = cipherOf(key);

        Bytes ours = message;
        ASSERT_TRUE(cipher.encryptCbc(std::span<const std::uint8_t, 32>(iv.data(), 32), ours));
        EXPECT_EQ(ours, mcryptCbc(true, key, iv, message)) << "round " << round;

        Bytes back = mcryptCbc(true, key, iv, message);
        ASSERT_TRUE(cipher.decryptCbc(std::span<const std::uint8_t, 32>(iv.data(), 32), back));
        EXPECT_EQ(back, message) << "round " << round;
    }
}

TEST(Rijndael256, CbcRefusesPartialBlocksAndLeavesThemAlone) {
    const Bytes key(32, 7), iv(32, 9);
    const Rijndael256 cipher = cipherOf(key);
    // The sizes lie next to the block boundaries at 0, 32 and 64, and none is a multiple of 32.
    for (std::size_t size : {1u, 31u, 33u, 63u}) {
        Bytes data(size, 0xAB);
        EXPECT_FALSE(cipher.decryptCbc(std::span<const std::uint8_t, 32>(iv.data(), 32), data)) << size;
        EXPECT_FALSE(cipher.encryptCbc(std::span<const std::uint8_t, 32>(iv.data(), 32), data)) << size;
        // For 33 and 63 bytes this also shows that the first whole block was not processed before
        // the odd tail was noticed.
        EXPECT_EQ(data, Bytes(size, 0xAB)) << size;
    }
}
