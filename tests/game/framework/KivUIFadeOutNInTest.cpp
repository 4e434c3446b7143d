/*
 * Fades a panel and its child label and samples their alpha along the way. The fade itself runs on
 * real time and the delay before it on game time, so a paused game can still fade. The fixture
 * sets its fields while the panel is inactive, as the alpha is cleared on enabling.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/KivUIFadeOutNIn.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct FadingPanel {
    KivUIFadeOutNIn* fade = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;

    FadingPanel(TestRuntime& rt, KivUIFadeOutNIn::FadeType type, float delay, float duration, float stay) {
        GameObject* panel = GameObject::createUI("Panel");
        panel->setActive(false);
        GameObject* label = GameObject::createUI("Label");
        // The text sits on a child, so checking both graphics shows that the fade reaches below
        // its own object.
        label->transform().setParent(&panel->transform());
        image = panel->addComponent<Image>();
        text = label->addComponent<Text>();
        fade = panel->addComponent<KivUIFadeOutNIn>();
        fade->fadeType = type;
        fade->Delay = delay;
        fade->TimeDuration = duration;
        fade->TimeStayAt1 = stay;
        fade->SetAlphaToZeroOnEnable = true;
        panel->setActive(true);
        (void)rt;
    }
};

}  // namespace

TEST(KivUIFadeOutNIn, FadeInRunsOnRealTimeWhileTheGameIsPaused) {
    TestRuntime rt;
    Time::setTimeScale(0.0f);
    FadingPanel p(rt, KivUIFadeOutNIn::FadeType::FadeIn, 0.0f, 1.0f, 0.0f);
    rt.stepSeconds(0.5);
    EXPECT_NEAR(p.text->color().a, 0.5f, 0.05f);
    rt.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(p.image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(p.text->color().a, 1.0f);
}

TEST(KivUIFadeOutNIn, InAndOutWaitsItsDelayOnGameTimeThenStaysAtFullBeforeClearing) {
    TestRuntime rt;
    // The rise starts at 1 s and is full at 2 s. The panel is clear again by 3.1 s, so the 2 s
    // stay counts from the start of the rise; from its end it would last until 4 s.
    FadingPanel p(rt, KivUIFadeOutNIn::FadeType::Fade0To1to0, 1.0f, 1.0f, 2.0f);
    rt.stepSeconds(0.9);
    EXPECT_NEAR(p.image->color().a, 0.01f, 1e-4f);  // cleared on enable, still waiting
    rt.stepSeconds(0.6);
    EXPECT_NEAR(p.image->color().a, 0.5f, 0.05f);
    rt.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(p.image->color().a, 1.0f);
    rt.stepSeconds(0.6);
    EXPECT_NEAR(p.text->color().a, 0.01f, 1e-4f);
}

TEST(KivUIFadeOutNIn, FadeOutEndsClear) {
    TestRuntime rt;
    FadingPanel p(rt, KivUIFadeOutNIn::FadeType::FadeOut, 0.0f, 0.5f, 0.0f);
    rt.stepSeconds(0.6);
    // A fade-out ends at exactly 0, unlike the clearing on enable, which leaves 0.01.
    EXPECT_FLOAT_EQ(p.image->color().a, 0.0f);
}
