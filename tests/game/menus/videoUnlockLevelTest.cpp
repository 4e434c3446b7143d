/*
 * Tests the panel that offers a level in return for watching a video. The offered level is kept in
 * PlayerPrefs under nextLevel and written into the info text in place of a marker, which returns
 * when the panel is hidden. Button events either ask for a video or go back to the level menu, and
 * OnVideoWatched performs the unlock. The fixture records video requests by sender name, and
 * open() and close() stand for one showing.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/menus/LevelUnLocker.h"
#include "game/menus/videoUnlockLevel.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class UnlockPanel : public ::testing::Test {
protected:
    UnlockPanel() {
        GameObject* object = rt.make("VideoUnlockPanel");
        object->setActive(false);
        panel = object->addComponent<videoUnlockLevel>();
        panel->infoText = rt.make("Info")->addComponent<Text>();
        // The run of # is the marker that the panel replaces with the level's name.
        panel->infoText->setText("Watch a video to open ##### now");
        panel->buttonText = rt.make("WatchLabel")->addComponent<Text>();
        panel->LevelSelMenu = rt.make("AirportMenu");
        panel->LevelSelMenu->setActive(false);
        // The fixture's address is the subscription key, and the destructor must remove it because
        // the static event outlives each test.
        KivEvents::showVideo.subscribe(
            this, [this](const Sender& s, const EventArgs&) { videoRequests.push_back(s.text()); });
    }
    ~UnlockPanel() override { KivEvents::showVideo.unsubscribe(this); }
    // Stored offers have to be set before this call, since the panel builds its text while being
    // shown.
    void open() {
        panel->gameObject().setActive(true);
        rt.stepFrames(1);
    }
    void close() { panel->gameObject().setActive(false); }
    std::string info() const { return panel->infoText->text(); }

    TestRuntime rt;
    videoUnlockLevel* panel = nullptr;
    std::vector<std::string> videoRequests;
};

}  // namespace

TEST_F(UnlockPanel, FirstUseOffersLevelTwoAndEachWatchedVideoMovesTheOfferOn) {
    open();
    EXPECT_EQ(panel->nextLevel, "Level_2");
    EXPECT_EQ(info(), "Watch a video to open Level_2 now");

    panel->OnVideoWatched();
    // Watching stores 3 under the offered level's own key and moves the offer to the next number.
    EXPECT_EQ(PlayerPrefs::getInt("Level_2"), 3);
    EXPECT_EQ(PlayerPrefs::getString("nextLevel"), "Level_3");
    EXPECT_TRUE(panel->LevelSelMenu->activeSelf());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(info(), "Watch a video to open ##### now") << "the placeholder is back for the next showing";

    // The second round starts from the stored offer, so it also shows that the marker really came
    // back.
    open();
    EXPECT_EQ(info(), "Watch a video to open Level_3 now");
    panel->OnVideoWatched();
    EXPECT_EQ(PlayerPrefs::getInt("Level_3"), 3);
    EXPECT_EQ(PlayerPrefs::getString("nextLevel"), "Level_4");
}

TEST_F(UnlockPanel, TheOfferIgnoresLevelsRiddenSinceAndTheUnlockOpensTheFollowingButton) {
    PlayerPrefs::setInt("Level_2", 1);
    PlayerPrefs::setInt("Level_5", 2);
    // The stored offer alone decides: the entries for levels 2 and 5 neither move it back nor
    // forward. Going from 9 to 10 also shows that the number is counted up as a whole, not digit
    // by digit.
    PlayerPrefs::setString("nextLevel", "Level_9");
    open();
    panel->OnVideoWatched();
    EXPECT_EQ(PlayerPrefs::getString("nextLevel"), "Level_10");

    // Unlocking Level_9 opens the button after it, AirportLevel_10, whose own key was never
    // written.
    GameObject* button = rt.make("AirportLevel_10");
    auto* unlocker = button->addComponent<LevelUnLocker>();
    unlocker->lockButton = rt.make("Lock");
    unlocker->buttonImage = rt.make("Image")->addComponent<Image>();
    rt.stepSeconds(0.3);
    EXPECT_FALSE(unlocker->lockButton->activeSelf());
    EXPECT_TRUE(unlocker->buttonImage->raycastTarget());
}

TEST_F(UnlockPanel, ThePlaceholderSurvivesRepeatedShowings) {
    // A showing that failed to restore the marker would leave the next one nothing to replace, so
    // the cycle runs several times.
    for (int showing = 0; showing < 4; ++showing) {
        open();
        EXPECT_EQ(info(), "Watch a video to open Level_2 now") << showing;
        close();
        EXPECT_EQ(info(), "Watch a video to open ##### now") << showing;
    }
}

TEST_F(UnlockPanel, TheWatchLabelSaysWhetherTheFrameworkHasAVideo) {
    open();
    EXPECT_EQ(panel->buttonText->text(), "Not Available NOW") << "nobody answers the check";
    close();

    // The panel sends itself an answerable question: the sender's object is a Kiv, and the
    // subscriber sets the flag on it during the event. With no subscriber the flag stays false.
    KivEvents::CheckIfVideoAvailable.subscribe(
        this, [](const Sender& s, const EventArgs&) { static_cast<Kiv*>(s.object())->setIsVideoAdAvailable(true); });
    open();
    EXPECT_EQ(panel->buttonText->text(), "Watch Video ");
    KivEvents::CheckIfVideoAvailable.unsubscribe(this);
}

TEST_F(UnlockPanel, ButtonsAskForTheVideoGoBackToTheLevelsOrBoth) {
    // Names are matched by containment and with case, so the third name triggers both actions and
    // the fourth neither.
    struct Case {
        const char* button;
        bool asksForVideo, goesBack;
    } cases[] = {{"watchVideo", true, false},
                 {"backToLevelSelection", false, true},
                 {"watchVideo_backToLevelSelection", true, true},
                 {"WatchVideo", false, false}};
    for (const Case& c : cases) {
        // Requests and the level menu are reset for each case, or one button's effect would count
        // for the next.
        videoRequests.clear();
        panel->LevelSelMenu->setActive(false);
        open();
        KivEvents::raise(KivButton::buttonUp, c.button);
        EXPECT_EQ(videoRequests,
                  c.asksForVideo ? std::vector<std::string>{"VideoUnlockPanel"} : std::vector<std::string>{})
            << c.button;
        EXPECT_EQ(panel->LevelSelMenu->activeSelf(), c.goesBack) << c.button;
        EXPECT_EQ(panel->gameObject().activeSelf(), !c.goesBack) << c.button;
        close();
    }
    EXPECT_FALSE(PlayerPrefs::hasKey("Level_2")) << "asking for a video unlocks nothing";
}

TEST_F(UnlockPanel, AnOfferWithoutALevelNumberUnlocksNothing) {
    // The prefix is there but no digits follow, so there is no level to unlock and none to count
    // on from.
    PlayerPrefs::setString("nextLevel", "Level_");
    open();
    panel->OnVideoWatched();
    EXPECT_TRUE(rt.log().contains("the offered level 'Level_' has no level number; nothing unlocked"));
    EXPECT_FALSE(PlayerPrefs::hasKey("Level_"));
    EXPECT_EQ(PlayerPrefs::getString("nextLevel"), "Level_");
    // The player is still taken back to the level menu, even though nothing was unlocked.
    EXPECT_TRUE(panel->LevelSelMenu->activeSelf());
}
