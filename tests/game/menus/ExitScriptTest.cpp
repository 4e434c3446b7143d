/*
 * Checks the quit prompt: Yes asks the application to quit, while No returns to the main menu with
 * the same slides as the back key. The coin display is hidden while the prompt is up and returns
 * afterwards. The back key's path runs through the menu state, so the tests set that state by
 * hand.
 */
#include "game/base/KivButton.h"
#include "game/menus/ExitScript.h"
#include "game/menus/MenuBackButton.h"
#include "game/menus/Menus.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class QuitPrompt : public ::testing::Test {
protected:
    QuitPrompt() {
        rt.make("Back")->addComponent<MenuBackButton>();
        coins = rt.make("TotalCoin");
        GameObject* prompt = rt.make("ExitMenu");
        prompt->setActive(false);
        // Assigned while the prompt is inactive, because enabling it hides the coins.
        prompt->addComponent<ExitScript>()->TotalCoin = coins;
        rt.stepFrames(1);
        prompt->setActive(true);
        Menus::currentMenu = MenuStates::Exit;
    }
    static void release(const Sender& button) { KivButton::buttonUp.raise(button, EventArgs::empty()); }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    GameObject* coins = nullptr;
};

}  // namespace

TEST_F(QuitPrompt, TheCoinsStepAsideWhileThePromptIsUpAndNoGoesBackAsTheBackKeyWould) {
    EXPECT_FALSE(coins->activeSelf());
    release("No");
    EXPECT_EQ(tweens.names, (Names{"MainMenu", "ExitMenu"}));
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_TRUE(coins->activeSelf()) << "the balance comes back with the main menu";

    // Opened again (the prompt now only slides in) and closed by the back key.
    Menus::currentMenu = MenuStates::Exit;
    // The prompt object is still active, so no enabling takes place; the Exit button itself has to
    // hide the coins.
    release("Exit");
    EXPECT_FALSE(coins->activeSelf());
    // Forgets the slides of No, leaving those of the back key to compare.
    tweens.names.clear();
    rt.pressKey(KeyCode::Escape);
    rt.stepFrames(1);
    rt.releaseKey(KeyCode::Escape);
    rt.stepFrames(1);
    EXPECT_EQ(tweens.names, (Names{"MainMenu", "ExitMenu"}));
    EXPECT_TRUE(coins->activeSelf());
}

TEST_F(QuitPrompt, YesQuitsAndOtherButtonsDoNothing) {
    // Lower-case "yes" does not count as Yes.
    for (const Sender& button : {Sender("yes"), Sender("Exit"), Sender()}) release(button);
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_TRUE(tweens.names.empty());
    release("Yes");
    EXPECT_TRUE(Application::isQuitRequested());
}
