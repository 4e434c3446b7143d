/*
 * Drives an AudioSource on the silent backend, where sound is a list of events and playback time
 * advances with the stepped frames. The tests read that list and isPlaying to check clip ends,
 * loops, one-shots, both kinds of pause and play on awake.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// The sample count is length times rate, cut to a whole number: 0.5 s gives 11025 samples.
std::shared_ptr<AudioClip> clipOf(const std::string& name, float seconds) {
    constexpr int rate = 22050;
    return AudioClip::create(name, std::vector<float>(static_cast<size_t>(seconds * rate), 0.5f), 1, rate);
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay first: audio and source are initialised from it, in order of declaration.
    TestRuntime rt;
    AudioSystem& audio = rt.runtime().module<AudioSystem>();
    AudioSource* source = rt.make("Bike")->addComponent<AudioSource>();

    std::vector<AudioEventKind> kinds() const {
        std::vector<AudioEventKind> all;
        for (const AudioEvent& e : audio.events()) all.push_back(e.kind);
        return all;
    }
};

TEST_F(AudioSourceTest, SilentBackendRecordsEveryCallWithItsFrame) {
    using K = AudioEventKind;
    source->setClip(clipOf("engine_loop", 1.0f));
    source->setLoop(true);
    source->setVolume(0.8f);
    rt.stepFrames(2);
    source->play();
    source->playOneShot(clipOf("coin", 0.2f), 0.3f);
    rt.stepFrames(1);
    source->setPitch(1.5f);
    AudioListener::setVolume(0.4f);
    AudioListener::setVolume(1.5f);
    source->stop();

    // Setting the clip and the loop flag leaves no event of its own, and one Stop covers both the
    // main voice and the one-shot.
    ASSERT_EQ(kinds(),
              (std::vector{K::Volume, K::Play, K::PlayOneShot, K::Pitch, K::MasterVolume, K::MasterVolume, K::Stop}));
    const auto& e = audio.events();
    EXPECT_EQ(e[0].value, 0.8f);
    // Two frames were stepped before play, hence frame 2; the pitch change came one step later, on
    // frame 3.
    EXPECT_EQ(e[1].frame, 2);
    EXPECT_EQ(e[1].source, "Bike");
    EXPECT_EQ(e[1].clip, "engine_loop");
    EXPECT_TRUE(e[1].loop);
    EXPECT_EQ(e[2].clip, "coin");
    EXPECT_EQ(e[2].value, 0.3f);
    EXPECT_EQ(e[3].frame, 3);
    EXPECT_EQ(e[3].value, 1.5f);
    EXPECT_EQ(e[4].value, 0.4f);
    EXPECT_EQ(e[5].value, 1.0f) << "master volume is clamped to 0..1";
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(source->isPlaying()) << "stop ends the one-shot too";
}

TEST_F(AudioSourceTest, PlayingEndsAfterLengthOverPitchUnlessLooping) {
    // A half-second clip at 60 frames a second.
    const struct Case {
        float pitch;
        bool loop;
        // The clip lasts 0.5 s * 60 / pitch frames. That is 30 at pitch 1, 15 at pitch 2 and 60 at
        // pitch 0.5, so the last playing frame is one less. For the loop, 200 is just well past
        // the end.
        int lastPlayingFrame;
    } cases[] = {{1.0f, false, 29}, {2.0f, false, 14}, {0.5f, false, 59}, {1.0f, true, 200}};
    for (const Case& c : cases) {
        source->stop();
        source->setClip(clipOf("beep", 0.5f));
        source->setPitch(c.pitch);
        source->setLoop(c.loop);
        source->play();
        rt.stepFrames(c.lastPlayingFrame);
        EXPECT_TRUE(source->isPlaying()) << c.pitch << " after " << c.lastPlayingFrame << " frames";
        rt.stepFrames(1);
        EXPECT_EQ(source->isPlaying(), c.loop) << c.pitch << " after " << c.lastPlayingFrame + 1 << " frames";
        // A loop adds no Ended event, so its Play is still the last one.
        EXPECT_EQ(audio.events().back().kind, c.loop ? AudioEventKind::Play : AudioEventKind::Ended);
        if (c.loop) {
            // After 201 frames 3.35 s have passed; six full rounds of 0.5 s make 3 s, which leaves
            // 0.35 s into the seventh.
            EXPECT_NEAR(source->time(), 201.0f / 60.0f - 3.0f, 1e-3f) << "a loop wraps";
        }
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainVoiceAndEndOnTheirOwn) {
    source->setClip(clipOf("crowd", 2.0f));
    source->play();
    source->playOneShot(clipOf("click", 0.1f));
    // Long enough for the 0.1 s click to end while the 2 s clip plays on.
    rt.stepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    ASSERT_EQ(audio.events().back().kind, AudioEventKind::Ended);
    EXPECT_EQ(audio.events().back().clip, "click");
    source->pause();
    // A paused source reports that it is not playing, whereas under the listener's pause below it
    // still does.
    EXPECT_FALSE(source->isPlaying());
    rt.stepSeconds(1.0);
    source->unPause();
    EXPECT_NEAR(source->time(), 0.2f, 0.02f) << "a paused voice does not advance";
    AudioListener::setPause(true);
    rt.stepSeconds(5.0);
    EXPECT_TRUE(source->isPlaying()) << "the listener pause holds every voice where it is";
    AudioListener::setPause(false);
    // The voice stands at 0.2 s of 2 s, so 1.8 s remain and 1.9 s finishes it. Had either pause
    // let it advance, it would have ended sooner.
    rt.stepSeconds(1.9);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnAwakeWhenSwitchedOnAndStopsWhenSwitchedOff) {
    GameObject* crowd = rt.make("Crowd");
    crowd->setActive(false);
    auto* cheer = crowd->addComponent<AudioSource>();
    cheer->setClip(clipOf("crowd", 2.0f));
    cheer->play();
    EXPECT_FALSE(cheer->isPlaying());
    EXPECT_TRUE(rt.log().contains("cannot play a disabled audio source ('Crowd')"));

    crowd->setActive(true);
    // Play on awake is on without being set, so switching the object on starts the clip with no
    // new play call.
    EXPECT_TRUE(cheer->isPlaying());
    cheer->setEnabled(false);
    EXPECT_FALSE(cheer->isPlaying());
    cheer->setPlayOnAwake(false);
    cheer->setEnabled(true);
    // With play on awake off, enabling the source again does not resume what was playing before.
    EXPECT_FALSE(cheer->isPlaying());
}

}  // namespace
