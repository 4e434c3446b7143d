/*
 * Checks clips on their own, with no sound device: the shipped files decode to the expected format
 * and length, failed loads give no clip and are logged, and clips made from samples work out their
 * length.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AudioClip, ShippedClipsLoadWithoutADevice) {
    TestRuntime rt;
    const struct Case {
        const char* path;
        float seconds;
    } cases[] = {{"audio/engine_loop.wav", 1.0f}, {"audio/click.wav", 0.05f}, {"audio/coin.wav", 0.4f},
                 {"audio/crash.wav", 1.2f},       {"audio/crowd.wav", 3.0f},  {"audio/music_menu.wav", 8.0f},
                 {"audio/music_ride.wav", 6.4f}};
    for (const Case& c : cases) {
        const auto clip = AudioClip::load(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_EQ(clip->channels(), 1) << c.path;
        EXPECT_EQ(clip->frequency(), 22050) << c.path;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3f) << c.path;
        // The peak has to lie above 0.3 and at most at 1, which catches both a silent file and
        // samples scaled past full range.
        float loudest = 0.0f;
        for (float s : clip->data()) loudest = std::max(loudest, std::abs(s));
        EXPECT_GT(loudest, 0.3f) << c.path << " is not silent";
        EXPECT_LE(loudest, 1.0f) << c.path;
    }
    // A path relative to the assets and the full path must lead to the same clip.
    EXPECT_EQ(AudioClip::load("audio/coin.wav"), AudioClip::load(TestRuntime::sourcePath("assets/audio/coin.wav")))
        << "a clip is read once per runtime";
}

TEST(AudioClip, UnreadableFilesAreLoggedAndGiveNoClip) {
    TestRuntime rt;
    EXPECT_FALSE(AudioClip::load("audio/absent.wav"));
    EXPECT_TRUE(rt.log().contains("absent.wav"));
    EXPECT_FALSE(AudioClip::load("scenes"));
    // One error for each failed load.
    EXPECT_EQ(rt.log().count(LogLevel::Error), 2);
}

TEST(AudioClip, GeneratedSamplesGiveLengthByFrequencyAndChannels) {
    // No runtime is needed to make a clip from memory. The 8000 values over 2 channels are 4000
    // frames, and 4000 / 8000 Hz is 0.5 s.
    const auto clip = AudioClip::create("tone", std::vector<float>(8000, 0.0f), 2, 8000);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->name(), "tone");
}

}  // namespace
