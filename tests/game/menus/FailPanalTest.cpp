/*
 * Checks the level-failed panel, which on being enabled mutes the sound, hides the controls and
 * schedules an ad request, but unlike the level-complete panel leaves time running. Disabling it
 * brings the controls back.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/menus/FailPanal.h"
#include "tests/game/menus/AdStandIns.h"

#include <gtest/gtest.h>

TEST(LevelFailed, SilencesHidesTheControlsLetsTimeRunAndAsksForTheInPlayAd) {
    TestRuntime rt;
    AdStandIns ads(rt);
    GameObject* object = rt.make("FailPanel");
    object->setActive(false);
    FailPanal* panel = object->addComponent<FailPanal>();
    panel->controls = rt.make("Controls");
    rt.stepFrames(1);

    object->setActive(true);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(panel->controls->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Just over a second, enough for the delayed request to appear in the log.
    rt.stepSeconds(1.1);
    EXPECT_EQ(ads.requests("Load_Instertitial_GP_Ad"), 1);
    object->setActive(false);
    EXPECT_TRUE(panel->controls->activeSelf());
}
