/*
 * Checks the audio system with a device requested: when none opens it logs the fact and records
 * calls silently, and with SDL's dummy driver it plays clips decoded to the device's format.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Picks SDL's audio driver for one test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(AudioDevice, NoDeviceFallsBackToSilentWithALogLine) {
    // Declared before the runtime, so the variable is set by the time the device is opened and is
    // unset only after the runtime is gone.
    AudioDriver driver("no-such-driver");
    TestRuntime rt({.audio = {.device = true}});
    auto& audio = rt.runtime().module<AudioSystem>();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(rt.log().contains("no sound device"));
    EXPECT_TRUE(rt.log().contains("playing silently"));
    auto* source = rt.make("Menu")->addComponent<AudioSource>();
    source->setClip(AudioClip::load("audio/click.wav"));
    source->play();
    EXPECT_EQ(audio.events().size(), 1u) << "the silent backend records";
}

TEST(AudioDevice, DummyDevicePlaysDecodedClips) {
    AudioDriver driver("dummy");
    TestRuntime rt;
    auto& audio = rt.runtime().module<AudioSystem>();
    auto* source = rt.make("Bike")->addComponent<AudioSource>();
    source->setClip(AudioClip::load("audio/engine_loop.wav"));
    source->setLoop(true);
    source->play();
    ASSERT_TRUE(audio.openDevice());
    // The play call above came before the device opened, yet the record is now empty; the looping
    // voice still plays 60 frames later.
    EXPECT_TRUE(audio.events().empty());

    const auto coin = AudioClip::load("audio/coin.wav");
    ASSERT_TRUE(coin);
    // Without a device this file loads as mono. The conversion to two channels must leave its
    // length in seconds unchanged.
    EXPECT_EQ(coin->channels(), 2) << "decoded to the device's format";
    EXPECT_NEAR(coin->length(), 0.4f, 1e-3f);
    source->playOneShot(coin);
    source->setPitch(1.8f);
    rt.stepFrames(60);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
