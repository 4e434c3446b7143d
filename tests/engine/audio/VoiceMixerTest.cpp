/*
 * Renders voices into a buffer and checks single samples. Clips and mixer both run at 1000 Hz, so
 * at pitch 1 one output frame is one clip frame, and the ramp's values show which clip position
 * was read.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

namespace {

// A clip at the output rate whose samples count up, so a frame's value tells the position read.
std::shared_ptr<AudioClip> ramp(int frames, int channels = 1) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) samples.push_back(static_cast<float>(i) / 100.0f + c * 0.005f);
    return AudioClip::create("ramp", samples, channels, 1000);
}

std::vector<float> render(VoiceMixer& mixer, int frames) {
    // Two floats per frame, left then right. Filling with 9 makes a sample the mixer fails to
    // write show up, even where silence is expected.
    std::vector<float> out(static_cast<size_t>(2 * frames), 9.0f);
    mixer.render(out.data(), frames);
    return out;
}

TEST(VoiceMixer, ResamplesByPitchAndScalesByVolume) {
    // Clip frame i holds i / 100. Pitch 2 at frame 10 reads position 20, so 0.20; pitch 0.5 at
    // frame 11 reads 5.5, between two samples, so 0.055. The loop at frame 55 wraps to 5, while
    // pitch 2 at frame 30 is past the 50 frames and silent.
    const struct Case {
        VoiceSettings settings;
        float master;
        int frame;
        float left;
    } cases[] = {
        {{.volume = 1.0f}, 1.0f, 10, 0.10f}, {{.volume = 0.5f}, 1.0f, 10, 0.05f}, {{.volume = 1.0f}, 0.5f, 10, 0.05f},
        {{.pitch = 2.0f}, 1.0f, 10, 0.20f},  {{.pitch = 0.5f}, 1.0f, 11, 0.055f}, {{.loop = true}, 1.0f, 55, 0.05f},
        {{.pitch = 2.0f}, 1.0f, 30, 0.0f},   {{.paused = true}, 1.0f, 10, 0.0f},
    };
    for (const Case& c : cases) {
        VoiceMixer mixer(1000);
        mixer.setMasterVolume(c.master);
        mixer.start(1, ramp(50), c.settings, 0.0);
        const auto out = render(mixer, 60);
        EXPECT_NEAR(out[static_cast<size_t>(2 * c.frame)], c.left, 1e-5f) << "frame " << c.frame;
        EXPECT_EQ(out[static_cast<size_t>(2 * c.frame)], out[static_cast<size_t>(2 * c.frame + 1)])
            << "mono on both sides";
    }
}

TEST(VoiceMixer, FinishedVoicesAreDroppedAndStereoKeepsItsSides) {
    VoiceMixer mixer(1000);
    // Starting 0.01 s in means clip frame 10, so left is 0.10 and right 0.105. The loop adds 0 at
    // its first frame. With 40 frames left, this voice ends within the first 45 rendered.
    mixer.start(1, ramp(50, 2), {}, 0.01);
    mixer.start(2, ramp(50), {.loop = true}, 0.0);
    auto out = render(mixer, 45);
    EXPECT_NEAR(out[0], 0.10f + 0.0f, 1e-5f);
    EXPECT_NEAR(out[1], 0.105f + 0.0f, 1e-5f);
    out = render(mixer, 10);
    EXPECT_EQ(mixer.voiceCount(), 1) << "the stereo clip ended; the loop plays on";
    mixer.stop(2);
    mixer.setPaused(true);
    mixer.start(3, ramp(50), {}, 0.0);
    out = render(mixer, 10);
    EXPECT_EQ(out[2], 0.0f);
    mixer.setPaused(false);
    out = render(mixer, 10);
    // Index 2 is the left side of the second frame, so 0.01. Had the paused render moved the voice
    // on by 10 frames, this would be 0.11.
    EXPECT_NEAR(out[2], 0.01f, 1e-5f) << "nothing advanced while paused";
}

}  // namespace
