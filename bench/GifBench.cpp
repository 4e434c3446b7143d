// The GIF house ad's two paths, each against giflib's own decode of the same file: the first sight of a GIF
// (decode and compose every frame, store each as a PNG in the cache) and every later run (read the frames back
// from the cache).
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/ads/promo/MyGifs.h"
#include "platform/gif/GifTextures.h"
#include "tests/support/TestRuntime.h"
#include "tools/gifs/PromoArt.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>
#include <filesystem>

namespace {

const std::vector<std::uint8_t>& bannerGif() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::string error;
        return GifWriter::write(PromoArt::animatedBanner(PromoArt::games().front(), 100, 320, 240), error);
    }();
    return bytes;
}

// The decoder as the loader runs it, its one-frame waits resumed at once.
std::optional<GifTextureList> decodeAsTheGameDoes() {
    std::optional<GifTextureList> decoded;
    Routine routine = GifTextures::decode(bannerGif(), FilterMode::Point, TextureWrapMode::Clamp, false,
                                          [&](std::optional<GifTextureList> result) { decoded = std::move(result); });
    while (Routine::resumeChain(routine.handle())) {}
    return decoded;
}

void clearCache() {
    for (const auto& entry : std::filesystem::directory_iterator(Application::persistentDataPath()))
        std::filesystem::remove(entry.path());
}

void BM_GifDecodeAndCache(benchmark::State& state) {
    TestRuntime rt;
    Debug::setConsoleEnabled(false);
    std::filesystem::create_directories(Application::persistentDataPath());
    for (auto _ : state) {
        state.PauseTiming();
        clearCache();
        state.ResumeTiming();
        auto decoded = decodeAsTheGameDoes();
        MyGifs gifs;
        gifs.AddGif("com.stuntline.promo.rally", 0, std::move(decoded->frames), 100, 320, 240);
        benchmark::DoNotOptimize(gifs.allGifs.size());
    }
}
BENCHMARK(BM_GifDecodeAndCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GifReloadFromCache(benchmark::State& state) {
    TestRuntime rt;
    Debug::setConsoleEnabled(false);
    MyGifs{}.AddGif("com.stuntline.promo.rally", 0, std::move(decodeAsTheGameDoes()->frames), 100, 320, 240);
    for (auto _ : state) {
        MyGifs gifs;
        const auto gif = gifs.Get("com.stuntline.promo.rally");
        if (!gif || gif->MyGif.size() != 100) state.SkipWithError("the cached GIF did not load whole");
    }
}
BENCHMARK(BM_GifReloadFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

int readBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* at = static_cast<std::size_t*>(gif->UserData);
    const auto& bytes = bannerGif();
    const std::size_t count = std::min(bytes.size() - *at, static_cast<std::size_t>(length));
    std::memcpy(out, bytes.data() + *at, count);
    *at += count;
    return static_cast<int>(count);
}

// giflib alone: every frame's palette indices, with no composing, no textures and no cache.
void giflibSlurp(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t at = 0;
        int error = 0;
        GifFileType* gif = DGifOpen(&at, readBytes, &error);
        if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount != 100) state.SkipWithError("giflib refused the GIF");
        if (gif) DGifCloseFile(gif, &error);
    }
}

void BM_GifDecodeAndCache_Reference(benchmark::State& state) { giflibSlurp(state); }
BENCHMARK(BM_GifDecodeAndCache_Reference)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_GifReloadFromCache_Reference(benchmark::State& state) { giflibSlurp(state); }
BENCHMARK(BM_GifReloadFromCache_Reference)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
