/*
 * Tests a counter that shows the unlock panel on every third opening of a screen and its close
 * button two seconds later. The count is kept in PlayerPrefs, so it carries on from one opening to
 * the next. Tests use open() and close() in pairs to repeat openings.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/menus/setUnlockBikePanal.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UnlockBikesPanel : public ::testing::Test {
protected:
    UnlockBikesPanel() {
        screen = rt.make("Garage");
        screen->setActive(false);
        auto* counter = screen->addComponent<setUnlockBikePanal>();
        panel = rt.make("UnlockBikesPanal");
        cross = rt.make("Cross");
        panel->setActive(false);
        cross->setActive(false);
        counter->UnlockBikesPanal = panel;
        counter->crossButton = cross;
    }
    void open() {
        screen->setActive(true);
        rt.stepFrames(1);
    }
    // The panel and the cross are separate objects, so hiding the screen does not hide them; left
    // active they would spoil the next opening's result.
    void close() {
        screen->setActive(false);
        panel->setActive(false);
        cross->setActive(false);
    }

    TestRuntime rt;
    GameObject* screen = nullptr;
    GameObject* panel = nullptr;
    GameObject* cross = nullptr;
};

}  // namespace

TEST_F(UnlockBikesPanel, EveryThirdOpeningShowsThePanelAndItsCloseButtonTwoSecondsLater) {
    std::string shown;
    for (int opening = 1; opening <= 6; ++opening) {
        open();
        shown += panel->activeSelf() ? '1' : '0';
        close();
    }
    EXPECT_EQ(shown, "001001");
    EXPECT_EQ(PlayerPrefs::getInt("unlockBikesPanal"), 6);

    // With 2 stored, the next opening is a third one and shows the panel.
    PlayerPrefs::setInt("unlockBikesPanal", 2);
    open();
    ASSERT_TRUE(panel->activeSelf());
    // The checks at roughly 1.9 and 2.1 s bracket the two-second wait.
    rt.stepSeconds(1.9);
    EXPECT_FALSE(cross->activeSelf());
    rt.stepSeconds(0.2);
    EXPECT_TRUE(cross->activeSelf());
}

TEST_F(UnlockBikesPanel, APanelLeftOpenGetsItsCloseButtonOnAnyOpeningAfterGameTime) {
    // This opening is only the first, so the counter would not show the panel itself; the close
    // button comes because the panel is already open.
    panel->setActive(true);
    open();
    EXPECT_EQ(PlayerPrefs::getInt("unlockBikesPanal"), 1);
    Time::setTimeScale(0.0f);
    rt.stepSeconds(3.0);
    EXPECT_FALSE(cross->activeSelf()) << "the wait is game time";
    Time::setTimeScale(1.0f);
    rt.stepSeconds(2.1);
    EXPECT_TRUE(cross->activeSelf());
}
