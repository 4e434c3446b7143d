/*
 * Checks the main menu's buttons at two levels. The fixture wires a MainMenu to hidden targets and
 * records tween names, so those tests see which target opens, which slides are asked for and how
 * the static menu states change. The last test loads a whole scene and measures where the panels
 * end up after the quit prompt is opened and dismissed. Buttons reach the menu only through the
 * buttonUp event, and only while the component is enabled.
 */
#include "game/base/KivButton.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menus.h"
#include "game/menus/PlayerSelectionMenu.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class FrameworkMainMenu : public ::testing::Test {
protected:
    FrameworkMainMenu() {
        menu = rt.make("MainMenu")->addComponent<MainMenu>();
        menu->PlayerSelection = hidden("PlayerSelection");
        menu->Credit = hidden("Credit");
        menu->ExitMenu = hidden("ExitMenu");
        menu->Store = hidden("Store");
        menu->FreeCoinObj = hidden("FreeCoins");
        rt.stepFrames(1);
    }
    GameObject* hidden(const std::string& name) {
        GameObject* o = rt.make(name);
        o->setActive(false);
        return o;
    }
    // Takes a Sender instead of a string, so a release without any sender can be raised as well.
    static void release(const Sender& button) { KivButton::buttonUp.raise(button, EventArgs::empty()); }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    MainMenu* menu = nullptr;
};

}  // namespace

TEST_F(FrameworkMainMenu, EachButtonOpensItsMenuOnceAndSlidesItBackWhenItIsAlreadyOpen) {
    struct Case {
        const char* button;
        MenuStates state;
        // Names the field each button must open, so one loop can check all five targets.
        Ref<GameObject> MainMenu::*target;
        const char* tween;
    } cases[] = {
        {"Play", MenuStates::PlaySelections, &MainMenu::PlayerSelection, "PlayerSelection"},
        {"Credit", MenuStates::CreditMenu, &MainMenu::Credit, "CreditMenu"},
        {"Exit", MenuStates::Exit, &MainMenu::ExitMenu, "ExitMenu"},
        {"Store", MenuStates::StoreSelection, &MainMenu::Store, "Store"},
        {"FreeCoins", MenuStates::FreeCoinsScene, &MainMenu::FreeCoinObj, "FreeCurrency"},
    };
    for (const Case& c : cases) {
        // A state that no row expects afterwards, so finding mainMenu there proves that this press
        // wrote it.
        Menus::previousMenu = MenuStates::Sky;
        tweens.names.clear();
        release(c.button);
        EXPECT_TRUE((menu->*c.target)->activeSelf()) << c.button;
        EXPECT_EQ(tweens.names, (Names{"MainMenu"})) << c.button;
        EXPECT_EQ(Menus::currentMenu, c.state) << c.button;
        EXPECT_EQ(Menus::previousMenu, MenuStates::mainMenu) << c.button;

        tweens.names.clear();
        // The first press left the target active, so the second must slide it back by its own
        // tween. For "Credit" the names are "MainMenu" and then "CreditMenu".
        release(c.button);
        EXPECT_EQ(tweens.names, (Names{"MainMenu", c.tween})) << c.button << " already open";
    }
}

TEST_F(FrameworkMainMenu, OtherButtonsAndNoSenderLeaveTheMenusAlone) {
    // Set to something other than the main menu, so a wrongly handled name would show as a changed
    // state.
    Menus::currentMenu = MenuStates::LevelSelection;
    for (const Sender& button : {Sender("play"), Sender("Options"), Sender(""), Sender()}) release(button);
    EXPECT_TRUE(tweens.names.empty());
    EXPECT_EQ(Menus::currentMenu, MenuStates::LevelSelection);
    EXPECT_FALSE(menu->PlayerSelection->activeSelf());
}

TEST_F(FrameworkMainMenu, EnablingHidesEveryRiderOfTheSelectionScreenAndButtonsOnlyReachItWhileEnabled) {
    GameObject* selection = rt.make("Selection");
    selection->setActive(false);
    auto* script = selection->addComponent<PlayerSelectionMenu>();
    // The riders are separate objects reached through the AllPlayers list, so hiding them does not
    // depend on the selection screen being active.
    for (const char* name : {"RiderA", "RiderB"}) script->AllPlayers.push_back({rt.make(name), 0, {}, {}});
    menu->PlayerSelectionScript = script;
    // The fixture enabled the menu before the script was assigned. Switching it off and on again
    // gives the enabling step a list to work on, and the press in between checks that a disabled
    // menu hears nothing.
    menu->setEnabled(false);
    release("Play");
    EXPECT_FALSE(menu->PlayerSelection->activeSelf());

    menu->setEnabled(true);
    EXPECT_FALSE(rt.object("RiderA")->activeSelf());
    EXPECT_FALSE(rt.object("RiderB")->activeSelf());
    release("Play");
    EXPECT_TRUE(menu->PlayerSelection->activeSelf());
}

TEST(FrameworkMenusScene, TheQuitPromptOpensOverTheSlidOutMenuAndNoSlidesBothBack) {
    TestRuntime rt;
    ASSERT_TRUE(rt.loadScene("tests/game/menus/fixtures/scenes/FrameworkMenus.yaml"));
    // Gives the scene's opening movement time to finish, so that the positions below come from the
    // button presses.
    rt.stepSeconds(0.5);
    auto x = [&](const char* name) { return rt.object(name)->transform().position().x; };

    KivButton::buttonUp.raise(Sender("Exit"), EventArgs::empty());
    // The slide must be complete by now, because the position is compared with its end value and
    // not with a point on the way.
    rt.stepSeconds(1.0);
    EXPECT_TRUE(rt.object("ExitMenu")->activeSelf());
    EXPECT_FALSE(rt.object("TotalCoin")->activeSelf());
    EXPECT_FLOAT_EQ(x("MainPanel"), -800.0f) << "the main menu slid out";

    KivButton::buttonUp.raise(Sender("No"), EventArgs::empty());
    rt.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(x("MainPanel"), 0.0f) << "and back in";
    // The prompt leaves to the positive side while the main panel had left to the negative side,
    // so a mixed-up pair of tweens would fail one of these checks.
    EXPECT_FLOAT_EQ(x("ExitMenu"), 800.0f) << "the prompt slid away";
}
