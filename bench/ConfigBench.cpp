/*
 * Times two steps, decrypting and applying the shipped configuration document and bulk
 * Rijndael-256 CBC decryption, against library code doing the comparable work. Both goals are
 * measured rather than fixed: once its timed loop ends, a benchmark runs the OpenSSL or libmcrypt
 * helper a set number of times and stores the mean as "goal_ns". The "_Reference" twins time that
 * same library work as benchmarks of their own, which gives the summary its ratio. Inputs are
 * built before the loops, so reading files and generating bytes stay out of the figures.
 */
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/Rijndael256.h"
#include "game/ads/config/StringCipher.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/support/TestRuntime.h"

#include <benchmark/benchmark.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t mebibyte = 1 << 20;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, not an error.
std::string shippedDocument() {
    std::ifstream in(TestRuntime::sourcePath("assets/StreamingAssets/stuntlineUserDetails.xml"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The seed is fixed and the generator restarts on each call, so runs are comparable and equal
// sizes give equal bytes: a key and an IV of 32 bytes made here are identical, and a longer buffer
// begins with the same 32.
Bytes randomBytes(std::size_t size) {
    std::mt19937 rng(42);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

// The key derivation of one document with OpenSSL alone: the part of decrypt-and-apply no code of ours can speed up.
void deriveKey(const std::string& phrase, const Bytes& salt, Bytes& key) {
    // The size of `key` sets how much is derived, so callers size it first. SHA-1 yields 20 bytes
    // a block, so a 32-byte key takes two blocks, each running the full iteration count.
    PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), static_cast<int>(phrase.size()), salt.data(), static_cast<int>(salt.size()),
                           StringCipher::DerivationIterations, static_cast<int>(key.size()), key.data());
}

// Mean wall time of one derivation: if the 200 rounds took 80 ms, the result would be 400,000 ns
// and the goal built from it 520,000 ns.
double nanosecondsPerKeyDerivation() {
    const Bytes salt = randomBytes(32);
    Bytes key(32);
    constexpr int rounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) deriveKey(AGameUtils::Cipher_Passwords, salt, key);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// The whole start-up step for the shipped document: Base64, key derivation, Rijndael-256, XML, and applying
// every attribute to the store, with its log lines, analytics event and preference. Goal: within 1.3 times the
// key derivation alone.
void BM_DecryptAndApplyLocalDocument(benchmark::State& state) {
    TestRuntime rt;
    Debug::setConsoleEnabled(false);
    const std::string document = shippedDocument();
    for (auto _ : state) {
        // Set again on each pass, so every parse starts from the same value whatever the one
        // before left there.
        Corvaniclocal::xmltype = XML::Local;
        const bool applied =
            ZemAdSdk::CorvaneAds::temp_parsingxml(StringCipher::Decrypt(document, AGameUtils::Cipher_Passwords));
        benchmark::DoNotOptimize(applied);
        // Emptied inside the loop so that log lines don't pile up from one iteration to the next.
        rt.log().clear();
    }
    // Measured anew in each repetition, under the same machine load as the loop above.
    state.counters["goal_ns"] = 1.3 * nanosecondsPerKeyDerivation();
}
BENCHMARK(BM_DecryptAndApplyLocalDocument)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DecryptAndApplyLocalDocument_Reference(benchmark::State& state) {
    const Bytes salt = randomBytes(32);
    Bytes key(32);
    for (auto _ : state) {
        deriveKey(AGameUtils::Cipher_Passwords, salt, key);
        benchmark::DoNotOptimize(key.data());
    }
}
BENCHMARK(BM_DecryptAndApplyLocalDocument_Reference)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Takes mutable buffers because libmcrypt's parameters aren't const. The caller owns the handle
// and must pass it to mcrypt_generic_deinit, then mcrypt_module_close.
MCRYPT openMcrypt(Bytes& key, Bytes& iv) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.data());
    return td;
}

// Key and IV come by value, giving openMcrypt the mutable copies it needs while the caller's stay
// const. Decryption is in place, so each round works on the previous round's output; the size, and
// so the work, stays the same.
double nanosecondsPerMcryptDecryption(Bytes key, Bytes iv, const Bytes& data) {
    constexpr int rounds = 20;
    Bytes buffer = data;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        MCRYPT td = openMcrypt(key, iv);
        mdecrypt_generic(td, buffer.data(), static_cast<int>(buffer.size()));
        mcrypt_generic_deinit(td);
        mcrypt_module_close(td);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// CBC decryption of 1 MiB, key schedule included. Goal: faster than libmcrypt's rijndael-256.
void BM_Rijndael256CbcDecrypt1MiB(benchmark::State& state) {
    const Bytes key = randomBytes(32), iv = randomBytes(32), data = randomBytes(mebibyte);
    Bytes buffer = data;
    for (auto _ : state) {
        // Built inside the loop so that the key schedule is timed, as libmcrypt's is by reopening
        // the module each round. The fixed-extent spans require exactly 32 bytes.
        const Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
        cipher.decryptCbc(std::span<const std::uint8_t, 32>(iv.data(), 32), buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte));
    state.counters["goal_ns"] = nanosecondsPerMcryptDecryption(key, iv, data);
}
BENCHMARK(BM_Rijndael256CbcDecrypt1MiB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Rijndael256CbcDecrypt1MiB_Reference(benchmark::State& state) {
    Bytes key = randomBytes(32), iv = randomBytes(32);
    Bytes buffer = randomBytes(mebibyte);
    for (auto _ : state) {
        MCRYPT td = openMcrypt(key, iv);
        mdecrypt_generic(td, buffer.data(), static_cast<int>(buffer.size()));
        mcrypt_generic_deinit(td);
        mcrypt_module_close(td);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte));
}
BENCHMARK(BM_Rijndael256CbcDecrypt1MiB_Reference)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
