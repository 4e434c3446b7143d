/*
 * Builds single level buttons by hand and checks how LevelUnLocker turns stored progress into a
 * lock, a clickable image, a number and stars. A button takes its level number from its object's
 * name, reads the previous level's key for access and its own name's key for stars. The work
 * happens once, a short delay after each showing, so every test stores its progress first, then
 * activates the button and lets time pass.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelUnLocker.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// A level button as the level menus lay it out: lock overlay, number label, clickable image, three stars.
struct LevelButton {
    LevelButton(TestRuntime& rt, const std::string& name) {
        GameObject* root = rt.make(name);
        // Kept inactive while its fields are filled, so that the first showing finds the lock,
        // label, image and stars already in place.
        root->setActive(false);
        unlocker = root->addComponent<LevelUnLocker>();
        unlocker->lockButton = child(rt, root, "Lock");
        unlocker->levelCount = child(rt, root, "Count")->addComponent<Text>();
        unlocker->buttonImage = child(rt, root, "Image")->addComponent<Image>();
        for (int i = 0; i < 3; ++i) {
            unlocker->Stars.push_back(child(rt, root, "Star" + std::to_string(i)));
            // Stars start hidden, so the count in starsShown() comes only from what the unlocker
            // switched on.
            unlocker->Stars.back()->setActive(false);
        }
    }
    static GameObject* child(TestRuntime& rt, GameObject* root, const std::string& name) {
        GameObject* c = rt.make(name);
        c->transform().setParent(&root->transform());
        return c;
    }
    // Only a change from inactive to active starts the delayed refresh. Calling this on a button
    // that is already shown just lets time pass, so deactivate it first to get another refresh.
    void show(TestRuntime& rt) {
        unlocker->gameObject().setActive(true);
        rt.stepSeconds(LevelUnLocker::refreshDelay + 0.05);
    }
    bool locked() const { return unlocker->lockButton->activeSelf(); }
    bool clickable() const { return unlocker->buttonImage->raycastTarget(); }
    int starsShown() const {
        int shown = 0;
        for (const auto& star : unlocker->Stars) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }

    LevelUnLocker* unlocker = nullptr;
};

}  // namespace

TEST(LevelUnLocker, OpensWhenThePreviousLevelIsDoneAndShowsItsOwnStars) {
    // The two stored values act separately: either one being non-zero removes the lock, but only
    // the previous level makes the image clickable. With 0/3 the lock is gone and the image still
    // ignores clicks.
    struct Case {
        int previousDone, ownStars;
        bool locked, clickable;
        int stars;
    } cases[] = {
        {0, 0, true, false, 0},   // not reached yet
        {1, 0, false, true, 0},   // the previous level ridden, this one not yet
        {3, 2, false, true, 2},   // two stars earned
        {0, 3, false, false, 3},  // stars without the previous level: shown open, still not clickable
        {1, 7, false, true, 3},   // more stars stored than the button has: all of them
    };
    for (const Case& c : cases) {
        TestRuntime rt;
        // The button under test is number 5, so its gate is 5 - 1 = 4. The gate key has no world
        // in it, while the stars are stored under the button's full name.
        PlayerPrefs::setInt("Level_4", c.previousDone);
        PlayerPrefs::setInt("AirportLevel_5", c.ownStars);
        LevelButton button(rt, "AirportLevel_5");
        button.show(rt);
        const std::string label = std::to_string(c.previousDone) + "/" + std::to_string(c.ownStars);
        EXPECT_EQ(button.locked(), c.locked) << label;
        EXPECT_EQ(button.clickable(), c.clickable) << label;
        EXPECT_EQ(button.starsShown(), c.stars) << label;
        // The stored amount is kept as it is: with 7 stored, awardedStars is 7 although only three
        // star objects can be shown.
        EXPECT_EQ(button.unlocker->awardedStars, c.ownStars) << label;
    }
}

TEST(LevelUnLocker, AFifthOfASecondAfterShowingItNumbersItselfAndLendsItsNameToItsImage) {
    TestRuntime rt;
    LevelButton button(rt, "WaterLevel_12");
    button.unlocker->gameObject().setActive(true);
    // Six frames end before the delay does, so the label and the image's name must still be as
    // they were built.
    rt.stepFrames(6);
    EXPECT_EQ(button.unlocker->levelCount->text(), "") << "not before the delay";
    EXPECT_EQ(button.unlocker->buttonImage->gameObject().name(), "Image");

    rt.stepSeconds(0.2);
    EXPECT_EQ(button.unlocker->levelCount->text(), "12");
    // The number is taken out of raycasts, which leaves the image as the part of the button that
    // receives the press.
    EXPECT_FALSE(button.unlocker->levelCount->raycastTarget());
    EXPECT_EQ(button.unlocker->buttonImage->gameObject().name(), "WaterLevel_12");
}

TEST(LevelUnLocker, TheFirstLevelOfAWorldStartsLockedAndStarsRefreshOnTheNextShowing) {
    TestRuntime rt;
    LevelButton button(rt, "ForestLevel_1");
    button.show(rt);
    EXPECT_TRUE(button.locked()) << "nothing writes Level_0";

    PlayerPrefs::setInt("ForestLevel_1", 1);
    // Much longer than the refresh delay while the button stays shown, which proves that the
    // stored value is not polled.
    rt.stepSeconds(1);
    EXPECT_EQ(button.starsShown(), 0) << "the stars wait for the next showing";
    button.unlocker->gameObject().setActive(false);
    button.show(rt);
    EXPECT_EQ(button.starsShown(), 1);
    // "Level_0" is still missing here; the lock goes because the level now has a star of its own.
    EXPECT_FALSE(button.locked());
}

TEST(LevelUnLocker, AButtonWithoutALevelNumberIsReportedAndLeftAsItIs) {
    TestRuntime rt;
    LevelButton button(rt, "AirportLevel");
    // With no progress stored, a refresh would show the lock. Hiding it beforehand makes a still
    // hidden lock the proof that the button was left alone.
    button.unlocker->lockButton->setActive(false);
    button.show(rt);
    EXPECT_TRUE(rt.log().contains("AirportLevel: a level button is named prefix_number; it is left as it is"));
    EXPECT_FALSE(button.locked());
    EXPECT_EQ(button.unlocker->buttonImage->gameObject().name(), "Image");
}
