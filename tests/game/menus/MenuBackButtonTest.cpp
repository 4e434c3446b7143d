/*
 * Checks where going back leads from each menu state and what sets it off. BackPress() reads the
 * static current and previous states, asks for the slides that fit the pair and writes a new pair;
 * the table test covers this directly. The other tests reach the same behaviour through named back
 * buttons, the release of the Escape key and the hub's back notification, and check that disabling
 * the component cuts off all three. On the main menu, going back releases the "Exit" button
 * instead of sliding anything.
 */
#include "game/base/KivButton.h"
#include "game/menus/MenuBackButton.h"
#include "game/menus/Menus.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using M = MenuStates;
using Names = std::vector<std::string>;

class BackNavigation : public ::testing::Test {
protected:
    BackNavigation() {
        back = rt.make("Back")->addComponent<MenuBackButton>();
        rt.stepFrames(1);
    }
    // Puts the navigation straight into a state without pressing through the menus. The recorded
    // names are cleared too, so that later checks see only the tweens asked for from here on.
    void at(M current, M previous) {
        Menus::currentMenu = current;
        Menus::previousMenu = previous;
        tweens.names.clear();
    }
    static void release(const std::string& button) { KivButton::buttonUp.raise(Sender(button), EventArgs::empty()); }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    MenuBackButton* back = nullptr;
};

}  // namespace

TEST_F(BackNavigation, EachMenuStateSlidesItsMenusAwayAndStepsBackAsItsRowSays) {
    // Each row is a starting pair of states, the tweens expected in exactly this order, and the
    // pair left behind. Where the previous state matters, the same current state has several rows:
    // LevelSelection after PlaySelections raises three tweens, but after mainMenu only
    // "TotalCurrency".
    struct Row {
        M current, previous;
        Names raised;
        M currentAfter, previousAfter;
    } rows[] = {
        {M::mainMenu, M::mainMenu, {}, M::mainMenu, M::mainMenu},
        {M::PlaySelections, M::mainMenu, {"MainMenu", "PlayerSelection"}, M::mainMenu, M::mainMenu},
        {M::loading, M::LevelSelection, {}, M::loading, M::LevelSelection},
        {M::Exit, M::mainMenu, {"MainMenu", "ExitMenu"}, M::mainMenu, M::mainMenu},
        {M::LevelSelection,
         M::PlaySelections,
         {"TotalCurrency", "PlayerSelection", "LevelSelection"},
         M::PlaySelections,
         M::PlaySelections},
        {M::LevelSelection, M::mainMenu, {"TotalCurrency"}, M::PlaySelections, M::mainMenu},
        {M::ControllerSelection,
         M::LevelSelection,
         {"ControllerSelection", "LevelSelection"},
         M::LevelSelection,
         M::PlaySelections},
        {M::StoreSelection, M::mainMenu, {"MainMenu", "Store"}, M::mainMenu, M::mainMenu},
        {M::CreditMenu, M::mainMenu, {"MainMenu", "CreditMenu"}, M::mainMenu, M::mainMenu},
        {M::FreeCoinsScene, M::PlaySelections, {"PlayerSelection", "FreeCurrency"}, M::PlaySelections, M::mainMenu},
        {M::FreeCoinsScene, M::mainMenu, {"MainMenu", "FreeCurrency"}, M::mainMenu, M::mainMenu},
        {M::FreeCoinsScene, M::StoreSelection, {}, M::FreeCoinsScene, M::StoreSelection},
        {M::Airport, M::LevelSelection, {"AirportMenu", "LevelSelection"}, M::LevelSelection, M::PlaySelections},
        {M::Jungle, M::LevelSelection, {"JungleMenu", "LevelSelection"}, M::LevelSelection, M::PlaySelections},
        {M::Water, M::LevelSelection, {"WaterLevelMenu", "LevelSelection"}, M::LevelSelection, M::PlaySelections},
        {M::Sky, M::LevelSelection, {"SkyLevelMenu", "LevelSelection"}, M::LevelSelection, M::PlaySelections},
        {M::Sky, M::mainMenu, {}, M::LevelSelection, M::PlaySelections},
        {M::Airport, M::PlaySelections, {}, M::LevelSelection, M::PlaySelections},
    };
    for (const Row& row : rows) {
        // Each row sets its own pair, so rows do not build on each other. Read in sequence they
        // still form a path: Airport after LevelSelection becomes LevelSelection after
        // PlaySelections, and a second press from there leads to PlaySelections.
        at(row.current, row.previous);
        // An unexpected previous state is handled in two ways. A world menu, such as Sky after
        // mainMenu, slides nothing but still moves to LevelSelection, while FreeCoinsScene after
        // StoreSelection changes nothing at all, just like the loading state.
        back->BackPress();
        // The states are printed as their enum numbers, so a failing row can be found by its pair.
        const std::string where = "from " + std::to_string(static_cast<int>(row.current)) + " after " +
                                  std::to_string(static_cast<int>(row.previous));
        EXPECT_EQ(tweens.names, row.raised) << where;
        EXPECT_EQ(Menus::currentMenu, row.currentAfter) << where;
        EXPECT_EQ(Menus::previousMenu, row.previousAfter) << where;
    }
}

TEST_F(BackNavigation, EveryBackButtonIsLoggedAndGoesBackAndOtherButtonsDoNothing) {
    for (const char* button :
         {"PlayerSelectionBack", "CreditsBack", "StoreBack", "LevelSelectionBack", "ControlSelectionBack",
          "NoAvailable", "WatchVideoBack", "PortBack", "ForestBack", "WaterBack", "SkyLevelBack"}) {
        // The credits state serves as a probe, since one step back from it raises exactly two
        // tweens. It is set again for each button because the step before has already moved to the
        // main menu.
        at(M::CreditMenu, M::mainMenu);
        // Without clearing, a name logged by an earlier button could satisfy the check for this
        // one.
        rt.log().clear();
        release(button);
        EXPECT_EQ(tweens.names, (Names{"MainMenu", "CreditMenu"})) << button;
        EXPECT_TRUE(rt.log().contains(button)) << button;
    }
    // Near misses that must not count: wrong case, an extra character, the bare word and an empty
    // name.
    for (const char* button : {"Play", "creditsback", "CreditsBack2", "Back", ""}) {
        at(M::CreditMenu, M::mainMenu);
        release(button);
        EXPECT_TRUE(tweens.names.empty()) << button;
    }
    at(M::CreditMenu, M::mainMenu);
    KivButton::buttonUp.raise(Sender(), EventArgs::empty());
    EXPECT_TRUE(tweens.names.empty());
}

TEST_F(BackNavigation, TheBackKeyReleaseAndTheHubsBackNotificationGoBackWhileEnabled) {
    at(M::Exit, M::mainMenu);
    // Holding the key over several frames must do nothing; the step back belongs to the frame that
    // sees the release.
    rt.pressKey(KeyCode::Escape);
    rt.stepFrames(3);
    EXPECT_TRUE(tweens.names.empty()) << "on release, not on press";
    rt.releaseKey(KeyCode::Escape);
    rt.stepFrames(3);
    EXPECT_EQ(tweens.names, (Names{"MainMenu", "ExitMenu"}));

    // The key release has already moved to the main menu, so the state is restored before the next
    // trigger is tried.
    at(M::Exit, M::mainMenu);
    // Takes effect during the raise itself, so no frame is stepped before the check.
    KivEvents::raise(KivEvents::OnBackButtonPress);
    EXPECT_EQ(tweens.names, (Names{"MainMenu", "ExitMenu"}));

    // All three triggers are tried on the disabled component. The key is pressed and released on
    // separate frames, so a component that still polled would notice the release.
    back->setEnabled(false);
    at(M::Exit, M::mainMenu);
    KivEvents::raise(KivEvents::OnBackButtonPress);
    release("CreditsBack");
    rt.pressKey(KeyCode::Escape);
    rt.stepFrames(1);
    rt.releaseKey(KeyCode::Escape);
    rt.stepFrames(1);
    EXPECT_TRUE(tweens.names.empty());
}

// Back on the main menu asks to quit, as the QUIT button does; every other row steps towards the main menu.
TEST_F(BackNavigation, BackOnTheMainMenuPressesQuit) {
    // Stands in for whatever reacts to the buttons and keeps the names it hears, which shows that
    // going back here passes through the ordinary release event.
    struct Listener {
        std::vector<std::string> released;
        void onUp(const Sender& sender, const EventArgs&) { released.push_back(sender.text()); }
    } listener;
    KivButton::buttonUp.subscribe(&listener, &Listener::onUp);
    at(M::mainMenu, M::mainMenu);
    back->BackPress();
    // The event is static and outlives this test, so the listener has to be removed before it goes
    // out of scope.
    KivButton::buttonUp.unsubscribe(&listener, &Listener::onUp);
    EXPECT_EQ(listener.released, (Names{"Exit"}));
}
