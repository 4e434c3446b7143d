#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The Rijndael block cipher with a 256-bit block and a 256-bit key (14 rounds). AES fixes the block at
// 128 bits, so no maintained library offers this variant.
class Rijndael256 {
public:
    static constexpr std::size_t blockSize = 32;
    static constexpr std::size_t keySize = 32;
    static constexpr int columns = 8;  // 32-bit words of a block
    static constexpr int rounds = 14;

    explicit Rijndael256(std::span<const std::uint8_t, keySize> key);

    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC over whole blocks, in place; false (and nothing changed) when the size is not a multiple of a block.
    bool encryptCbc(std::span<const std::uint8_t, blockSize> iv, std::span<std::uint8_t> data) const;
    bool decryptCbc(std::span<const std::uint8_t, blockSize> iv, std::span<std::uint8_t> data) const;

private:
    using RoundKeys = std::array<std::uint32_t, columns*(rounds + 1)>;

    RoundKeys encryptKeys_{};
    // The equivalent inverse cipher's keys: reversed, with InvMixColumns applied to the inner rounds.
    RoundKeys decryptKeys_{};
};
