/*
 * Loads the rider selection screen from a YAML scene and checks that its riders, labels, bars and
 * panel tween arrive wired and working. Each test owns a TestRuntime holding the scene, log and
 * game clock, and moves time by hand. The scene has to load before any lookup, and the tween's
 * values are read before time is stepped.
 */
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"
#include "game/menus/PlayerSelectionMenu.h"
#include "game/progress/PlayerProgress.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(PlayerSelectionMenuScene, TheScreenAndItsPanelTweenReadFromASceneFile) {
    TestRuntime rt;
    // On a failed load the last log line becomes the message; the empty check keeps back() off an
    // empty list.
    ASSERT_TRUE(rt.loadScene("tests/game/menus/fixtures/scenes/PlayerSelection.yaml"))
        << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
    auto* menu = rt.find<PlayerSelectionMenu>("PlayerSelection");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(rt.object("BuyPopUp")->activeSelf());
    EXPECT_EQ(rt.find<Text>("PlayerSelection/Info1")->text(), "Light");
    KivEvents::raise(KivButton::buttonUp, "Next");
    EXPECT_EQ(rt.find<Text>("PlayerSelection/Price")->text(), "1500");
    EXPECT_FLOAT_EQ(rt.find<Image>("PlayerSelection/Bar0")->fillAmount(), 0.9f);
    EXPECT_TRUE(rt.object("Rider1")->activeSelf());
    EXPECT_FALSE(rt.object("Rider0")->activeSelf());
    EXPECT_EQ(PlayerProgress::PlayerIndex.get(), 1);

    auto* tween = rt.find<KivTweener>("PlayerSelection/Panel");
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->ease, Ease::EaseOutBack);
    EXPECT_EQ(tween->tweenBegin, Vector3(400.0f, 100.0f, 0.0f));  // rests at 0, 0
    // EaseOutBack overshoots its target before settling, so the position is compared only once the
    // tween has ended.
    rt.stepSeconds(0.5);
    EXPECT_EQ(static_cast<RectTransform&>(tween->transform()).anchoredPosition(), Vector2(0.0f));
}

TEST(PlayerSelectionMenuScene, APanelSlidesInWhenItsSceneOpensLateInTheGame) {
    TestRuntime rt;
    rt.stepSeconds(3.0);  // a scene opened after others, on a game clock well past zero
    ASSERT_TRUE(rt.loadScene("tests/game/menus/fixtures/scenes/PlayerSelection.yaml"));
    auto* tween = rt.find<KivTweener>("PlayerSelection/Panel");
    // A tween timed from clock zero instead of from its own start would already be at rest here, 3
    // s in.
    rt.stepSeconds(0.1);
    const float x = static_cast<RectTransform&>(tween->transform()).anchoredPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 400.0f);
    EXPECT_TRUE(tween->canSendMessageOnComplete);
}
