/*
 * Drives SoundController through events raised on KivEvents and reads the result from its audio
 * sources and from the listener volume. Service builds the controller with two looping children
 * and a table of one-shot clips, all while its root is inactive, then activates it. The tests
 * raise a play, stop or mute event and look at once, with no frame stepped in between, so the
 * handlers have to act within the raise itself.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/base/KivEvents.h"
#include "game/ride/SoundController.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<AudioClip> clip(const std::string& name, float seconds) {
    // The sample count is rate times length for one channel, so 0.4 s gives 8820 samples. The
    // constant 0.1 level makes the clip valid without a sound file.
    return AudioClip::create(name, std::vector<float>(static_cast<size_t>(22050 * seconds), 0.1f), 1, 22050);
}

struct Service {
    explicit Service(TestRuntime& rt) {
        GameObject* root = rt.make("SoundController");
        // The root stays inactive until the children and the clip table are in place, so waking
        // finds them complete.
        root->setActive(false);
        for (const char* loopName : {"EngineSound", "AirportLevel"}) {
            GameObject* child = rt.make(loopName);
            child->transform().setParent(&root->transform());
            child->addComponent<AudioSource>()->setClip(clip(loopName, 1.0f));
        }
        sound = root->addComponent<SoundController>();
        // "Coin" is contained in two names, and their volumes differ (0.3 and 0.9) so a test can
        // tell which entry was applied last. The null clip feeds the log check.
        sound->SingleShotSounds = {{"GameOver", clip("over", 1.0f), 0.8f},
                                   {"Coin", clip("coin", 0.4f), 0.3f},
                                   {"CoinBig", clip("coin2", 0.4f), 0.9f},
                                   {"Missing", nullptr, 0.5f}};
        root->setActive(true);
    }
    SoundController* sound;
};

}  // namespace

TEST(SoundController, WakesWithAPoolAndDisabledLoopingChildSources) {
    TestRuntime rt;
    Service s(rt);
    EXPECT_EQ(s.sound->audioSources.size(), 6u);
    ASSERT_EQ(s.sound->loopSounds.size(), 2u);
    for (auto& loop : s.sound->loopSounds) {
        EXPECT_FALSE(loop->enabled());
        EXPECT_TRUE(loop->loop());
    }
}

TEST(SoundController, PlaysOneShotsByContainedNameAndCoinsOnTheLastSource) {
    TestRuntime rt;
    Service s(rt);
    KivEvents::raise(KivEvents::PlaySingleShotSound, "GameOver");
    EXPECT_TRUE(s.sound->audioSources[0]->isPlaying());
    EXPECT_FLOAT_EQ(s.sound->audioSources[0]->volume(), 0.8f);
    KivEvents::raise(KivEvents::PlaySingleShotSound, "Coin");  // both coin entries contain "Coin"
    EXPECT_TRUE(s.sound->audioSources.back()->isPlaying());
    EXPECT_FLOAT_EQ(s.sound->audioSources.back()->volume(), 0.9f);
    // A silent second source shows that the coin did not take the next free place in the pool.
    EXPECT_FALSE(s.sound->audioSources[1]->isPlaying());
    KivEvents::raise(KivEvents::PlaySingleShotSound, "Missing");
    EXPECT_TRUE(rt.log().contains("Audio clip was not attached to clipNamed : Missing"));
}

TEST(SoundController, StartsAndStopsLoopsAndSetsTheMasterVolume) {
    TestRuntime rt;
    Service s(rt);
    // Part of the name is enough to start a loop. "Airport" matches "AirportLevel", the second
    // child made, hence index 1.
    KivEvents::raise(KivEvents::PlayLoopSound, "Airport");
    AudioSource* airport = s.sound->loopSounds[1].get();
    EXPECT_TRUE(airport->enabled());
    EXPECT_TRUE(airport->isPlaying());
    EXPECT_FALSE(s.sound->loopSounds[0]->enabled());
    KivEvents::raise(KivEvents::StopLoopSound, "AirportLevel");
    EXPECT_FALSE(airport->enabled());
    KivEvents::raise(KivEvents::MuteSound);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    KivEvents::raise(KivEvents::playSound);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Once disabled, the controller no longer answers the hub, so this mute leaves the volume at
    // 1.
    s.sound->setEnabled(false);
    KivEvents::raise(KivEvents::MuteSound);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}
