/*
 * Encrypts and decrypts 32-byte blocks with lookup tables built at compile time. The S-box comes
 * from field arithmetic, and the column tables fold substitution and column mixing into one lookup
 * per byte. The constructor expands the key into 15 round keys of eight words for each direction,
 * which the block functions then only read. Both directions share one block routine and differ in
 * tables, row shifts and round keys. The CBC functions chain the blocks of a buffer in place.
 */
#include "game/ads/config/Rijndael256.h"

#include <cstring>

namespace {

using Word = std::uint32_t;
using Table = std::array<Word, 256>;

// Doubles a field element: a bit shifted out at the top is folded back with 0x1B, so 0x40 gives
// 0x80 and 0x80 gives 0x1B.
constexpr std::uint8_t xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

// Shift-and-add multiplication without carries: a doubles while the bits of b are used up from the
// lowest, so b = 3 combines a with its double.
constexpr std::uint8_t gfMul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = xtime(a))
        if (b & 1) product ^= a;
    return product;
}

constexpr std::uint8_t rotl8(std::uint8_t x, int n) { return static_cast<std::uint8_t>((x << n) | (x >> (8 - n))); }

// Walks the field by powers of 3 (a generator) while q walks by powers of 1/3, so q is always p's inverse;
// the S-box is the affine transform of the inverse.
constexpr std::array<std::uint8_t, 256> makeSbox() {
    std::array<std::uint8_t, 256> box{};
    std::uint8_t p = 1, q = 1;
    do {
        // The first pass gives p = 3 and its inverse q = 0xF6, and stores 0x7B in box[3]. The walk
        // meets all 255 nonzero values before p is 1 again.
        p = static_cast<std::uint8_t>(p ^ xtime(p));
        q = static_cast<std::uint8_t>(q ^ (q << 1));
        q = static_cast<std::uint8_t>(q ^ (q << 2));
        q = static_cast<std::uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        box[p] = static_cast<std::uint8_t>(q ^ rotl8(q, 1) ^ rotl8(q, 2) ^ rotl8(q, 3) ^ rotl8(q, 4) ^ 0x63);
    } while (p != 1);
    box[0] = 0x63;  // 0 has no inverse
    return box;
}

// The S-box is a permutation, so this fills every slot of the inverse exactly once.
constexpr std::array<std::uint8_t, 256> makeInverseSbox(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr auto sbox = makeSbox();
constexpr auto inverseSbox = makeInverseSbox(sbox);

// Row 0 sits in the top byte; load(), store() and byteOf() rely on the same order.
constexpr Word word(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return (Word{b0} << 24) | (Word{b1} << 16) | (Word{b2} << 8) | Word{b3};
}

// The tables of row 0 ask for a rotation by 0, where the left shift would be by 32, which is
// undefined for a 32-bit word.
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
constexpr int columns = Rijndael256::columns;
constexpr int rounds = Rijndael256::rounds;

constexpr std::uint8_t byteOf(Word w, int row) { return static_cast<std::uint8_t>(w >> (24 - 8 * row)); }

Word subWord(Word w) { return word(sbox[byteOf(w, 0)], sbox[byteOf(w, 1)], sbox[byteOf(w, 2)], sbox[byteOf(w, 3)]); }

Word inverseMixColumn(Word w) {
    // InvMixColumns of a column is the decrypt table of the S-box image of each byte.
    return decryptTables[0][sbox[byteOf(w, 0)]] ^ decryptTables[1][sbox[byteOf(w, 1)]] ^
           decryptTables[2][sbox[byteOf(w, 2)]] ^ decryptTables[3][sbox[byteOf(w, 3)]];
}

Word load(const std::uint8_t* p) { return word(p[0], p[1], p[2], p[3]); }

void store(Word w, std::uint8_t* p) {
    p[0] = byteOf(w, 0);
    p[1] = byteOf(w, 1);
    p[2] = byteOf(w, 2);
    p[3] = byteOf(w, 3);
}

using State = std::array<Word, columns>;

// Mixes in the first eight key words while loading, the key addition that precedes round 1.
State loadBlock(const std::uint8_t* in, const Word* key) {
    State s;
    for (int c = 0; c < columns; ++c) s[c] = load(in + 4 * c) ^ key[c];
    return s;
}

void storeBlock(const State& s, std::uint8_t* out) {
    for (int c = 0; c < columns; ++c) store(s[c], out + 4 * c);
}

// One inner round: each output column takes its row bytes from the columns the row's shift names.
template <int Shift1, int Shift2, int Shift3>
inline void innerRound(const std::array<Table, 4>& t, const State& s, const Word* key, State& out) {
#pragma GCC unroll 8
    for (int c = 0; c < columns; ++c)
        out[c] = t[0][byteOf(s[c], 0)] ^ t[1][byteOf(s[(c + Shift1) % columns], 1)] ^
                 t[2][byteOf(s[(c + Shift2) % columns], 2)] ^ t[3][byteOf(s[(c + Shift3) % columns], 3)] ^ key[c];
}

// The last round has no column mixing: the S-box bytes themselves.
template <int Shift1, int Shift2, int Shift3>
inline void lastRound(const std::array<std::uint8_t, 256>& box, const State& s, const Word* key, State& out) {
#pragma GCC unroll 8
    for (int c = 0; c < columns; ++c)
        out[c] = word(box[byteOf(s[c], 0)], box[byteOf(s[(c + Shift1) % columns], 1)],
                      box[byteOf(s[(c + Shift2) % columns], 2)], box[byteOf(s[(c + Shift3) % columns], 3)]) ^
                 key[c];
}

// Rounds 1 to 13 in pairs, so the state moves between two buffers without copies.
template <int Shift1, int Shift2, int Shift3>
void cipherBlock(const std::array<Table, 4>& tables, const std::array<std::uint8_t, 256>& box, const Word* keys,
                 const std::uint8_t* in, std::uint8_t* out) {
    // The whole input is loaded before any output is stored, so in and out may be the same buffer,
    // as they are in the CBC functions.
    State a = loadBlock(in, keys), b;
    // r runs 1, 3, up to 11, which covers rounds 1 to 12 and leaves the state in a. Round 13 then
    // moves it to b, and the last round brings it back to a.
    for (int r = 1; r + 1 < rounds; r += 2) {
        innerRound<Shift1, Shift2, Shift3>(tables, a, keys + r * columns, b);
        innerRound<Shift1, Shift2, Shift3>(tables, b, keys + (r + 1) * columns, a);
    }
    innerRound<Shift1, Shift2, Shift3>(tables, a, keys + (rounds - 1) * columns, b);
    lastRound<Shift1, Shift2, Shift3>(box, b, keys + rounds * columns, a);
    storeBlock(a, out);
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, keySize> key) {
    constexpr int keyWords = 8;
    std::uint8_t rcon = 1;
    for (int i = 0; i < keyWords; ++i) encryptKeys_[i] = load(key.data() + 4 * i);
    for (int i = keyWords; i < static_cast<int>(encryptKeys_.size()); ++i) {
        Word t = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            // Rotating right by 24 bits is rotating left by one byte.
            t = subWord(rotr(t, 24)) ^ (Word{rcon} << 24);
            // The constant is used 14 times, at i = 8, 16, up to 112. Doubling in the field
            // carries it past 0x80 at i = 64 to 0x1B at i = 72.
            rcon = xtime(rcon);
        } else if (i % keyWords == 4) {
            // 256-bit keys take this extra substitution halfway through each group of eight words.
            t = subWord(t);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ t;
    }
    for (int r = 0; r <= rounds; ++r)
        for (int c = 0; c < columns; ++c) {
            const Word k = encryptKeys_[(rounds - r) * columns + c];
            // Decryption round r takes the key of encryption round 14 - r. Inner rounds mix the
            // columns before they add the key, so their keys must be mixed too; the first and last
            // keys are added with no mixing and stay as they are.
            decryptKeys_[r * columns + c] = (r == 0 || r == rounds) ? k : inverseMixColumn(k);
        }
}

void Rijndael256::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    // Shifts wrap around the block: with a shift of 1, column 7 takes its row 1 byte from column
    // 0.
    cipherBlock<shift1, shift2, shift3>(encryptTables, sbox, encryptKeys_.data(), in, out);
}

void Rijndael256::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    // Shifting back by n columns is shifting forward by columns - n.
    cipherBlock<columns - shift1, columns - shift2, columns - shift3>(decryptTables, inverseSbox, decryptKeys_.data(),
                                                                      in, out);
}

bool Rijndael256::encryptCbc(std::span<const std::uint8_t, blockSize> iv, std::span<std::uint8_t> data) const {
    // An empty buffer passes this test and is left as it is.
    if (data.size() % blockSize != 0) return false;
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < data.size(); at += blockSize) {
        std::uint8_t* block = data.data() + at;
        for (std::size_t i = 0; i < blockSize; ++i) block[i] ^= previous[i];
        encryptBlock(block, block);
        // The next block is chained to the cipher text just written, which stays in data, so a
        // pointer is enough.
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
        // Decrypting in place overwrites the cipher text that the next block still has to be
        // combined with, so it is saved first.
        std::memcpy(current.data(), block, blockSize);
        decryptBlock(block, block);
        for (std::size_t i = 0; i < blockSize; ++i) block[i] ^= previous[i];
        previous = current;
    }
    return true;
}
