/*
 * Checks the background music through the sound events it raises. A Music listener records the
 * names of loops started and stopped while the test steps the clock across the twenty second
 * limit, then sets noBg to get past that limit.
 */
#include "game/base/KivEvents.h"
#include "game/framework/BgMusicHandler.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// What the sound service is asked to start and stop.
struct Music {
    std::vector<std::string> started, stopped;
    // The address of token identifies the subscriber and the lambdas hold this, so a Music has to
    // stay where it was built while events are raised.
    int token = 0;
    Music() {
        KivEvents::PlayLoopSound.subscribe(&token,
                                           [this](const Sender& s, const EventArgs&) { started.push_back(s.text()); });
        KivEvents::StopLoopSound.subscribe(&token,
                                           [this](const Sender& s, const EventArgs&) { stopped.push_back(s.text()); });
    }
};

bool isTrack(const std::string& name) {
    // The length test comes first and keeps name[8] in range.
    return name.size() == 9 && name.rfind("BG_Music", 0) == 0 && name[8] >= '1' && name[8] <= '5';
}

}  // namespace

TEST(BgMusicHandler, StartsOneOfFiveTracksAndChangesItAtMostEveryTwentySeconds) {
    TestRuntime rt;
    Music music;
    rt.make("Music")->addComponent<BgMusicHandler>();
    rt.stepFrames(1);
    ASSERT_EQ(music.started.size(), 1u);
    EXPECT_TRUE(isTrack(music.started[0])) << music.started[0];
    BgMusicHandler::PlayOneBg();  // the level has only just started its track
    EXPECT_EQ(music.started.size(), 1u);
    rt.stepSeconds(20.1);
    BgMusicHandler::PlayOneBg();
    const std::vector<std::string> allFive{"BG_Music1", "BG_Music2", "BG_Music3", "BG_Music4", "BG_Music5"};
    // A change stops all five names, not just the one that was playing.
    EXPECT_EQ(music.stopped, allFive);
    ASSERT_EQ(music.started.size(), 2u);
    EXPECT_TRUE(isTrack(music.started[1]));
    rt.stepSeconds(5.0);
    BgMusicHandler::PlayOneBg();
    EXPECT_EQ(music.started.size(), 2u);
    BgMusicHandler::noBg = true;  // the music was stopped: start again at once
    BgMusicHandler::PlayOneBg();
    EXPECT_EQ(music.started.size(), 3u);
    EXPECT_FALSE(BgMusicHandler::noBg);
    BgMusicHandler::StopAllBG();
    // Three rounds of five stops: the change after 20.1 s, the restart through noBg and this call.
    EXPECT_EQ(music.stopped.size(), 15u);
}
