#include "game/ads/config/Rijndael256.h"

#include <cstring>

namespace {

using Word = std::uint32_t;
using Table = std::array<Word, 256>;

constexpr std::uint8_t xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

constexpr std::uint8_t gfMul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = xtime(a))
        if (b & 1) product ^= a;
    return product;
}

// The multiplicative inverse in GF(2^8) is x^254.
constexpr std::uint8_t gfInverse(std::uint8_t x) {
    std::uint8_t result = 1;
    for (int i = 0; i < 254; ++i) result = gfMul(result, x);
    return x ? result : 0;
}

constexpr std::uint8_t rotl8(std::uint8_t x, int n) { return static_cast<std::uint8_t>((x << n) | (x >> (8 - n))); }

constexpr std::array<std::uint8_t, 256> makeSbox() {
    std::array<std::uint8_t, 256> box{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t b = gfInverse(static_cast<std::uint8_t>(i));
        box[i] = static_cast<std::uint8_t>(b ^ rotl8(b, 1) ^ rotl8(b, 2) ^ rotl8(b, 3) ^ rotl8(b, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> makeInverseSbox(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr auto sbox = makeSbox();
constexpr auto inverseSbox = makeInverseSbox(sbox);

constexpr Word word(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return (Word{b0} << 24) | (Word{b1} << 16) | (Word{b2} << 8) | Word{b3};
}

constexpr Word rotr(Word w, int n) { return n == 0 ? w : (w >> n) | (w << (32 - n)); }

// Column tables: SubBytes and MixColumns of one byte, for the byte in row 0; rows 1 to 3 are rotations.
constexpr Table makeEncryptTable(int row) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t s = sbox[i];
        t[i] = rotr(word(gfMul(s, 2), s, s, gfMul(s, 3)), 8 * row);
    }
    return t;
}

constexpr Table makeDecryptTable(int row) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t s = inverseSbox[i];
        t[i] = rotr(word(gfMul(s, 14), gfMul(s, 9), gfMul(s, 13), gfMul(s, 11)), 8 * row);
    }
    return t;
}

constexpr std::array<Table, 4> encryptTables{makeEncryptTable(0), makeEncryptTable(1), makeEncryptTable(2),
                                             makeEncryptTable(3)};
constexpr std::array<Table, 4> decryptTables{makeDecryptTable(0), makeDecryptTable(1), makeDecryptTable(2),
                                             makeDecryptTable(3)};

// ShiftRows offsets of rows 1, 2 and 3 for an eight-column block.
constexpr int shift1 = 1, shift2 = 3, shift3 = 4;
constexpr int columns = 8;

constexpr std::uint8_t byteOf(Word w, int row) { return static_cast<std::uint8_t>(w >> (24 - 8 * row)); }

Word subWord(Word w) {
    return word(sbox[byteOf(w, 0)], sbox[byteOf(w, 1)], sbox[byteOf(w, 2)], sbox[byteOf(w, 3)]);
}

Word inverseMixColumn(Word w) {
    // InvMixColumns of a column is the decrypt table of the S-box image of each byte.
    return decryptTables[0][sbox[byteOf(w, 0)]] ^ decryptTables[1][sbox[byteOf(w, 1)]] ^
           decryptTables[2][sbox[byteOf(w, 2)]] ^ decryptTables[3][sbox[byteOf(w, 3)]];
}

Word load(const std::uint8_t* p) {
    return word(p[0], p[1], p[2], p[3]);
}

void store(Word w, std::uint8_t* p) {
    p[0] = byteOf(w, 0);
    p[1] = byteOf(w, 1);
    p[2] = byteOf(w, 2);
    p[3] = byteOf(w, 3);
}

using State = std::array<Word, columns>;

State loadBlock(const std::uint8_t* in, const Word* key) {
    State s;
    for (int c = 0; c < columns; ++c) s[c] = load(in + 4 * c) ^ key[c];
    return s;
}

void storeBlock(const State& s, std::uint8_t* out) {
    for (int c = 0; c < columns; ++c) store(s[c], out + 4 * c);
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, keySize> key) {
    constexpr int keyWords = 8;
    std::uint8_t rcon = 1;
    for (int i = 0; i < keyWords; ++i) encryptKeys_[i] = load(key.data() + 4 * i);
    for (int i = keyWords; i < static_cast<int>(encryptKeys_.size()); ++i) {
        Word t = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            t = subWord(rotr(t, 24)) ^ (Word{rcon} << 24);
            rcon = xtime(rcon);
        } else if (i % keyWords == 4) {
            t = subWord(t);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ t;
    }
    for (int r = 0; r <= rounds; ++r)
        for (int c = 0; c < columns; ++c) {
            const Word k = encryptKeys_[(rounds - r) * columns + c];
            decryptKeys_[r * columns + c] = (r == 0 || r == rounds) ? k : inverseMixColumn(k);
        }
}

void Rijndael256::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& [t0, t1, t2, t3] = encryptTables;
    State s = loadBlock(in, encryptKeys_.data());
    State n;
    for (int r = 1; r < rounds; ++r) {
        const Word* k = encryptKeys_.data() + r * columns;
        for (int c = 0; c < columns; ++c)
            n[c] = t0[byteOf(s[c], 0)] ^ t1[byteOf(s[(c + shift1) % columns], 1)] ^
                   t2[byteOf(s[(c + shift2) % columns], 2)] ^ t3[byteOf(s[(c + shift3) % columns], 3)] ^ k[c];
        s = n;
    }
    const Word* k = encryptKeys_.data() + rounds * columns;
    for (int c = 0; c < columns; ++c)
        n[c] = word(sbox[byteOf(s[c], 0)], sbox[byteOf(s[(c + shift1) % columns], 1)],
                    sbox[byteOf(s[(c + shift2) % columns], 2)], sbox[byteOf(s[(c + shift3) % columns], 3)]) ^
               k[c];
    storeBlock(n, out);
}

void Rijndael256::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& [t0, t1, t2, t3] = decryptTables;
    // Adding `columns` keeps the index of the backward shifts non-negative.
    constexpr int back1 = columns - shift1, back2 = columns - shift2, back3 = columns - shift3;
    State s = loadBlock(in, decryptKeys_.data());
    State n;
    for (int r = 1; r < rounds; ++r) {
        const Word* k = decryptKeys_.data() + r * columns;
        for (int c = 0; c < columns; ++c)
            n[c] = t0[byteOf(s[c], 0)] ^ t1[byteOf(s[(c + back1) % columns], 1)] ^
                   t2[byteOf(s[(c + back2) % columns], 2)] ^ t3[byteOf(s[(c + back3) % columns], 3)] ^ k[c];
        s = n;
    }
    const Word* k = decryptKeys_.data() + rounds * columns;
    for (int c = 0; c < columns; ++c)
        n[c] = word(inverseSbox[byteOf(s[c], 0)], inverseSbox[byteOf(s[(c + back1) % columns], 1)],
                    inverseSbox[byteOf(s[(c + back2) % columns], 2)], inverseSbox[byteOf(s[(c + back3) % columns], 3)]) ^
               k[c];
    storeBlock(n, out);
}

bool Rijndael256::encryptCbc(std::span<const std::uint8_t, blockSize> iv, std::span<std::uint8_t> data) const {
    if (data.size() % blockSize != 0) return false;
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < data.size(); at += blockSize) {
        std::uint8_t* block = data.data() + at;
        for (std::size_t i = 0; i < blockSize; ++i) block[i] ^= previous[i];
        encryptBlock(block, block);
        previous = block;
    }
    return true;
}

bool Rijndael256::decryptCbc(std::span<const std::uint8_t, blockSize> iv, std::span<std::uint8_t> data) const {
    if (data.size() % blockSize != 0) return false;
    std::array<std::uint8_t, blockSize> previous, current;
    std::memcpy(previous.data(), iv.data(), blockSize);
    for (std::size_t at = 0; at < data.size(); at += blockSize) {
        std::uint8_t* block = data.data() + at;
        std::memcpy(current.data(), block, blockSize);
        decryptBlock(block, block);
        for (std::size_t i = 0; i < blockSize; ++i) block[i] ^= previous[i];
        previous = current;
    }
    return true;
}
