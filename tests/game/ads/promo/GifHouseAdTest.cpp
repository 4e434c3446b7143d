/*
 * Follows GIF house ads from their address to the slot that plays them. MyGifHandler goes through
 * CorvaneAds::arlistgif, taking each GIF from the cache folder when it is there and from its
 * address otherwise, and MyGifs keeps the decoded frames and writes them out as one PNG per frame
 * plus a text file. UniGifImage plays a loaded GIF and opens its store page. Tests of a later run
 * carry the cache files over from one runtime to the next, and must put them in place before the
 * handler is created.
 */
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/MUni_Gif.h"
#include "game/ads/promo/MyGifHandler.h"
#include "game/ads/promo/PromoCache.h"
#include "game/ads/promo/UniGifImage.h"
#include "platform/android/UrlOpener.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"
#include "tools/gifs/GifSamples.h"

#include <gtest/gtest.h>

namespace {
// The persistent-data folder of a test runtime.
std::string cacheDir(const TestRuntime& rt) { return rt.dataDir() + "/data"; }
}  // namespace

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

using ZemAdSdk::CorvaneAds;

namespace {

// An unknown name gives no bytes, which the server below turns into a body that is not a GIF.
std::vector<std::uint8_t> sampleGif(const std::string& name) {
    for (const auto& sample : GifSamples::all()) {
        std::string error;
        if (sample.name == name) return GifWriter::write(sample.spec, error);
    }
    return {};
}

// A missing file reads as empty text, the same as an empty one, so checks compare against the
// expected content.
std::string fileText(const std::string& path) {
    const auto bytes = PromoCache::read(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

// Serves every sample GIF under /gif/<sample>.gif, counting requests and the most that ran at once.
class GifHouseAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get(R"(/gif/(.+)\.gif)", [this](const httplib::Request& req, httplib::Response& res) {
            const int now = ++running;
            // Raises the recorded maximum without a lock. A failed exchange reloads seen with the
            // current maximum, so the loop ends either when this thread has stored its count or
            // when another has stored one at least as high.
            for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {}
            ++requests;
            // Keeps the request counted as running for a while, so that downloads made side by
            // side would overlap and show up in mostAtOnce.
            server.pause(20);
            const auto bytes = sampleGif(req.matches[1]);
            --running;
            if (bytes.empty()) {
                res.set_content("not a gif", "image/gif");
                return;
            }
            res.set_content(std::string(bytes.begin(), bytes.end()), "image/gif");
        });
        server.start();
    }

    // No frame is stepped here, unlike when the handler's result is needed: the caller steps, and
    // can count frames from the first one.
    MyGifHandler* handler(TestRuntime& rt, const std::vector<std::string>& addresses) {
        CorvaneAds::isBackFilledEnabled = true;  // the runtime starts from the defaults
        CorvaneAds::arlistgif = addresses;
        return rt.make("GifHandler")->addComponent<MyGifHandler>();
    }

    // Steps frames a millisecond of real time apart until `done` holds.
    static bool stepUntil(TestRuntime& rt, const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The cache files of a run, to hand to a later run (one runtime lives at a time).
    using Cache = std::map<std::string, std::vector<std::uint8_t>>;
    // Keeps only names containing "_gif_", which both the frame pictures and the text file have,
    // and leaves anything else in the data folder behind.
    static Cache takeCache(const TestRuntime& rt) {
        Cache cache;
        for (const auto& entry : std::filesystem::directory_iterator(cacheDir(rt)))
            if (entry.path().filename().string().find("_gif_") != std::string::npos)
                cache[entry.path().filename().string()] = *PromoCache::read(entry.path().string());
        return cache;
    }
    static void putCache(const TestRuntime& rt, const Cache& cache) {
        for (const auto& [name, bytes] : cache) PromoCache::write(cacheDir(rt) + "/" + name, bytes);
    }

    LoopbackServer server;
    std::atomic<int> requests = 0, running = 0, mostAtOnce = 0;
};

}  // namespace

TEST_F(GifHouseAdTest, ADownloadedGifIsCachedAndALaterRunLoadsItWithoutTheNetwork) {
    std::vector<std::vector<std::uint8_t>> downloaded;
    Cache cache;
    {
        TestRuntime first;
        auto* gifs = handler(first, {server.url("/gif/disposal-keep.gif")});
        // Waits for the loading flag to drop as well as for the GIF to arrive, so the cache files
        // are read after the handler has finished with them.
        ASSERT_TRUE(stepUntil(first, [&] { return !gifs->IsEmpty() && !gifs->IsLoadingAnyFromOuterSpace; }));
        const auto gif = gifs->GetFromArray("disposal-keep");
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->LoopCount, 3);
        for (const auto& frame : gif->MyGif) downloaded.push_back(frame.texture->pixels());
        EXPECT_TRUE(first.log().contains("get call from outer space"));
        // The text file holds one value a line: the name, a 0, the loop count 3, the size 4 and 4,
        // then the delay of each frame in order, here 0.1, 0.2 and 0.
        EXPECT_EQ(fileText(cacheDir(first) + "/disposal-keep_gif_.txt"), "disposal-keep\n0\n3\n4\n4\n0.1\n0.2\n0");
        cache = takeCache(first);
    }
    EXPECT_EQ(requests, 1);

    TestRuntime second;
    putCache(second, cache);
    auto* gifs = handler(second, {server.url("/gif/disposal-keep.gif")});
    ASSERT_TRUE(stepUntil(second, [&] { return !gifs->IsEmpty() && !gifs->IsLoadingAnyFromPersistance; }));
    // Still the single request of the first run, so the second run took the GIF from the files.
    EXPECT_EQ(requests, 1);
    const auto gif = gifs->GetFromArray("disposal-keep");
    ASSERT_EQ(gif->MyGif.size(), downloaded.size());
    // Compares pixels rather than only the frame count, so storing a frame as PNG and reading it
    // back must lose nothing.
    for (std::size_t i = 0; i < downloaded.size(); ++i) EXPECT_EQ(gif->MyGif[i].texture->pixels(), downloaded[i]);
    EXPECT_FLOAT_EQ(gif->MyGif[1].delaySeconds, 0.2f);
}

TEST_F(GifHouseAdTest, StoredFramesAreNeverOverwritten) {
    TestRuntime rt;
    // Four bytes that are no picture: if the GIF's first frame were written over them, the text
    // would be gone.
    PromoCache::write(cacheDir(rt) + "/promo_gif_0.png", std::string("kept"));
    std::string error;
    const auto animation = GifDecoder::decodeAll(sampleGif("disposal-keep"), error);
    std::vector<GifTextureFrame> frames;
    for (const auto& f : animation->frames)
        frames.push_back({GifTextures::toTexture(f, 4, 4, FilterMode::Point, TextureWrapMode::Clamp), f.delaySeconds});
    MyGifs gifs;
    gifs.AddGif("promo", 0, frames, 3, 4, 4);
    EXPECT_EQ(fileText(cacheDir(rt) + "/promo_gif_0.png"), "kept");
    // With frame 0 already present the remaining frames are not written either, while the text
    // file still is.
    EXPECT_FALSE(PromoCache::exists(cacheDir(rt) + "/promo_gif_1.png"));
    EXPECT_EQ(fileText(cacheDir(rt) + "/promo_gif_.txt"), "promo\n0\n3\n4\n4\n0.1\n0.2\n0");

    // A second copy of a fully stored GIF changes nothing either.
    std::filesystem::remove(cacheDir(rt) + "/promo_gif_0.png");
    gifs.AddGif("promo", 0, frames, 3, 4, 4);
    const auto first = fileText(cacheDir(rt) + "/promo_gif_1.png");
    gifs.AddGif("promo", 0, {frames[2], frames[1], frames[0]}, 3, 4, 4);
    EXPECT_EQ(fileText(cacheDir(rt) + "/promo_gif_1.png"), first);
}

// Losing one frame picture does not spoil the GIF, but the delays are then matched by position and
// not by frame number.
TEST_F(GifHouseAdTest, APartlyStoredGifLoadsTheFramesPresentWithTheirDelayLinesInOrder) {
    Cache cache;
    {
        TestRuntime rt;
        auto* gifs = handler(rt, {server.url("/gif/disposal-keep.gif")});
        ASSERT_TRUE(stepUntil(rt, [&] { return !gifs->IsEmpty(); }));
        cache = takeCache(rt);
    }
    cache.erase("disposal-keep_gif_1.png");
    TestRuntime later;
    putCache(later, cache);
    // The name still matches the cached files, but the address does not lead to the test server,
    // so the GIF can only come from the cache.
    auto* gifs = handler(later, {"http://127.0.0.1:1/gif/disposal-keep.gif"});
    ASSERT_TRUE(stepUntil(later, [&] { return !gifs->IsEmpty(); }));
    const auto gif = gifs->GetFromArray("disposal-keep");
    ASSERT_EQ(gif->MyGif.size(), 2u);
    EXPECT_FLOAT_EQ(gif->MyGif[0].delaySeconds, 0.1f);
    // The second frame loaded is stored frame 2, whose own delay is 0. It gets 0.2, the second
    // delay line, because lines are handed out in order to the frames found.
    EXPECT_FLOAT_EQ(gif->MyGif[1].delaySeconds, 0.2f);
    EXPECT_EQ(gif->LoopCount, 3);
}

TEST_F(GifHouseAdTest, LoadsFromTheCacheOneAtATimeEachInItsFrameCountPlusOneFrames) {
    const std::vector<std::string> names = {"disposal-keep", "disposal-background", "local-colour-table"};
    std::vector<std::string> addresses;
    for (const auto& n : names) addresses.push_back(server.url("/gif/" + n + ".gif"));
    Cache cache;
    {
        TestRuntime rt;
        auto* gifs = handler(rt, addresses);
        ASSERT_TRUE(stepUntil(rt, [&] { return gifs->Gifs.allGifs.size() == 3 && !gifs->IsLoadingAnyFromOuterSpace; }));
        cache = takeCache(rt);
    }
    // The downloads of the first run were made one after another, even with three addresses
    // waiting.
    EXPECT_EQ(mostAtOnce, 1);

    TestRuntime later;
    putCache(later, cache);
    auto* gifs = handler(later, addresses);
    std::vector<int> arrivals;
    // Compares the list's size around each single frame, so arrivals holds the number of the frame
    // in which each GIF was added.
    for (int frame = 1; frame <= 20; ++frame) {
        const std::size_t before = gifs->Gifs.allGifs.size();
        later.stepFrames(1);
        if (gifs->Gifs.allGifs.size() > before) arrivals.push_back(frame);
    }
    // Stops the test here if a GIF is missing, since the next lines index all three. Only the gaps
    // between arrivals are checked, which leaves out the frames spent before the first one.
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[1] - arrivals[0], 4);  // three frames of the second GIF, then its append
    EXPECT_EQ(arrivals[2] - arrivals[1], 4);
    // All three belong to the first run; the second added none.
    EXPECT_EQ(requests, 3);
}

TEST_F(GifHouseAdTest, UnsafeNamesAndBadGifsAddNothingAndWriteNothing) {
    TestRuntime rt;
    // The first four names are an empty one, "..", one with a control character and one of 201
    // characters. The literal is split after \x01 because the "b" would otherwise be read as
    // another hexadecimal digit. The good GIF comes last, so once it has arrived the others have
    // been dealt with.
    auto* gifs = handler(rt, {"http://127.0.0.1:1/gif/.gif", "http://127.0.0.1:1/gif/...gif",
                              "http://127.0.0.1:1/gif/a\x01"
                              "b.gif",
                              "http://127.0.0.1:1/gif/" + std::string(201, 'x') + ".gif",
                              server.url("/gif/garbage.gif"), server.url("/gif/interlaced.gif")});
    ASSERT_TRUE(stepUntil(rt, [&] { return !gifs->IsEmpty(); }));
    EXPECT_EQ(gifs->Gifs.allGifs.size(), 1u);
    EXPECT_TRUE(rt.log().contains("Refused the house-ad cache name"));
    EXPECT_TRUE(rt.log().contains("Gif texture get error."));
    // Only garbage.gif and interlaced.gif reach the server. The first is answered with a body that
    // cannot be decoded and leaves no files.
    EXPECT_EQ(requests, 2);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir(rt)))
        if (entry.path().filename().string().find("_gif_") != std::string::npos)
            files.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"interlaced_gif_.txt", "interlaced_gif_0.png", "interlaced_gif_1.png"}));
}

TEST_F(GifHouseAdTest, TheViewPlaysElevenPicturesASecondOnUnscaledTimeAndOpensTheStorePage) {
    TestRuntime rt;
    UrlOpener::install();
    auto* gifs = handler(rt, {server.url("/gif/disposal-previous.gif")});
    GameObject* slot = rt.make("Slot");
    auto* view = slot->addComponent<UniGifImage>();
    auto* image = slot->addComponent<RawImage>();
    view->m_rawImage = image;
    rt.stepFrames(1);
    // A click before any GIF is set is only logged.
    view->OnClick();
    EXPECT_TRUE(rt.log().contains("No Gif to Click"));
    ASSERT_TRUE(stepUntil(rt, [&] { return !gifs->IsEmpty(); }));
    view->DisplayMyGif(gifs->GetRandomGif());

    // With the time scale at 0 the pictures can change only if the view goes by unscaled time.
    Time::setTimeScale(0.0f);
    const auto& frames = view->m_gifTextureList;
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 40; ++i) {
        rt.stepFrames(1);
        // The picture follows from the clock alone, not from the GIF's own delays. At 0.5 s it is
        // floor(0.5 x 11) = 5, and 5 modulo the 4 frames gives picture 1.
        const auto expected = static_cast<std::size_t>(std::floor(Time::unscaledTime() * 11.0f)) % frames.size();
        ASSERT_EQ(image->texture(), frames[expected].texture) << "frame " << i;
    }
    view->OnClick();
    EXPECT_EQ(UrlOpener::openedUrls().back(), "market://details?id=disposal-previous");
}

// A name that is no web address is a GIF the game ships: it is read from the streaming assets, never fetched.
TEST_F(GifHouseAdTest, AGifNamedInsideTheStreamingAssetsIsReadAsAShippedFile) {
    TestRuntime rt;
    const std::string streaming = rt.dataDir() + "/streaming";
    std::filesystem::create_directories(streaming + "/promo");
    PromoCache::write(streaming + "/promo/com.shipped.gif", sampleGif("disposal-keep"));
    // Must point at the folder before the handler is created, since the shipped file is looked up
    // under this path.
    Application::settings().streamingAssetsPath = streaming;
    auto* gifs = handler(rt, {"promo/com.shipped.gif"});
    ASSERT_TRUE(stepUntil(rt, [&] { return !gifs->IsEmpty() && !gifs->IsLoadingAnyFromOuterSpace; }));
    // The GIF's name drops the folder and the final ".gif" but keeps the dot inside "com.shipped".
    EXPECT_TRUE(gifs->GetFromArray("com.shipped"));
    EXPECT_EQ(requests, 0);
}

TEST_F(GifHouseAdTest, ASlotWithHouseAdsOffShowsItsAlternativeAndHidesItself) {
    TestRuntime rt;
    CorvaneAds::isBackFilledEnabled = false;
    // The list is not empty, so it is the switch above that turns the slot off and not a lack of
    // GIFs.
    CorvaneAds::arlistgif = {server.url("/gif/interlaced.gif")};
    GameObject* alternative = rt.make("PromoIcon");
    alternative->setActive(false);
    GameObject* slot = rt.make("GifSplash");
    // Inactive until switchAdicon is set, so the component already knows its alternative when it
    // is first enabled.
    slot->setActive(false);
    auto* gif = slot->addComponent<MUni_Gif>();
    gif->switchAdicon = alternative;
    slot->setActive(true);
    rt.stepFrames(1);
    EXPECT_FALSE(slot->activeSelf());
    EXPECT_TRUE(alternative->activeSelf());
}
