/*
 * Checks how a MenusTweenHolder turns a menu name into movement. The fixture lists three menus
 * with their tweens, and a PlayMenuTween event reverses the tweens of the menus whose name
 * contains the sent text. Each test sends names and reads the direction back from the tweens
 * themselves, and the last one covers the time scale and a disabled holder.
 */
#include "engine/core/Time.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"
#include "game/menus/MenusTweenHolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuTweens : public ::testing::Test {
protected:
    MenuTweens() {
        holder = rt.make("Tweens")->addComponent<MenusTweenHolder>();
        holder->MenuTweens = {{"MainMenu", {panel("MainPanel"), panel("MainTitle")}},
                              {"PlayerSelectionBuy", {panel("BuyPanel")}},
                              {"Store", {panel("StorePanel")}}};
        rt.stepFrames(12);  // past the tweens' repeat guard
    }
    KivTweener* panel(const std::string& name) {
        auto* tween = rt.make(name)->addComponent<KivTweener>();
        // Off at first, so that finding it on after a reversal shows that the reversal sets it.
        tween->PlayTweenOnStart = false;
        tween->UseSlidersForPosition = false;
        tween->useScaleAmount = false;
        tween->tweenBegin = Vector3(-500.0f, 0.0f, 0.0f);
        tween->tweenFinish = Vector3(0.0f, 0.0f, 0.0f);
        return tween;
    }
    // A reversal swaps the two ends, so the begin value of -500 turns up as the finish. The number
    // is moved and not calculated, which makes an exact comparison fit.
    bool reversed(const std::string& name) const { return rt.find<KivTweener>(name)->tweenFinish.x == -500.0f; }
    static void play(const Sender& menu) { KivEvents::raise(KivEvents::PlayMenuTween, menu); }

    TestRuntime rt;
    MenusTweenHolder* holder = nullptr;
};

}  // namespace

TEST_F(MenuTweens, ANamedMenuReversesEachOfItsTweensAndNoOtherMenus) {
    play("MainMenu");
    EXPECT_TRUE(reversed("MainPanel"));
    EXPECT_TRUE(reversed("MainTitle"));
    EXPECT_FALSE(reversed("BuyPanel"));
    EXPECT_FALSE(reversed("StorePanel"));
    EXPECT_TRUE(rt.find<KivTweener>("MainPanel")->PlayTweenOnStart) << "the reversal plays";
}

TEST_F(MenuTweens, AMenuIsNamedByAnyPartOfItsName) {
    // The sent text is looked for inside the menu's name: "PlayerSelection" is part of
    // "PlayerSelectionBuy", but "MainMenuPanel" is not part of "MainMenu".
    play("PlayerSelection");
    EXPECT_TRUE(reversed("BuyPanel"));
    play("MainMenuPanel");
    EXPECT_FALSE(reversed("MainPanel")) << "a longer name than the menu's names another menu";
    // Matching by part needs this case, because an empty text is contained in every name and would
    // otherwise reverse all the menus.
    play(Sender());
    EXPECT_FALSE(reversed("StorePanel")) << "no sender names no menu";
}

TEST_F(MenuTweens, EnablingRestoresTheTimeScaleAndADisabledHolderReversesNothing) {
    holder->setEnabled(false);
    // Stopped while the holder is disabled, so the value of 1 below can only come from enabling
    // it.
    Time::setTimeScale(0.0f);
    play("Store");
    EXPECT_FALSE(reversed("StorePanel"));
    holder->setEnabled(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    play("Store");
    EXPECT_TRUE(reversed("StorePanel"));
}
