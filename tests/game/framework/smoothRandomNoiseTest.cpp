/*
 * Checks the noise function by itself, then the component that bobs an object with it. The
 * component runs on a plain transform and on a UI rectangle, where the noise also sets the scale.
 */
#include "engine/core/RectTransform.h"
#include "game/framework/smoothRandomNoise.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(smoothRandomNoise, TheNoiseIsRepeatableSmoothAndWithinZeroToOne) {
    float previous = smoothRandomNoise::perlinNoise(0.0f, 0.0f);
    float lowest = 1.0f, highest = 0.0f;
    // Walks y from 0.01 to 19.99 in small steps, so a jump between neighbours would show up as a
    // break in smoothness.
    for (int i = 1; i < 2000; ++i) {
        const float y = float(i) * 0.01f;
        const float n = smoothRandomNoise::perlinNoise(0.0f, y);
        EXPECT_EQ(n, smoothRandomNoise::perlinNoise(0.0f, y));
        EXPECT_LT(std::abs(n - previous), 0.05f) << y;
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
        previous = n;
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest - lowest, 0.3f);  // it does wander
}

TEST(smoothRandomNoise, BobsWithinAQuarterOfItsStartAndScalesUiWithTheNoise) {
    TestRuntime rt;
    GameObject* buoy = rt.make("Buoy");
    buoy->transform().setLocalPosition({3.0f, 2.0f, 0.0f});
    buoy->addComponent<smoothRandomNoise>()->PerlinMultipler = 2.0f;
    GameObject* badge = GameObject::createUI("Badge");
    // A UI object carries a RectTransform, which is what makes this downcast valid.
    auto& rect = static_cast<RectTransform&>(badge->transform());
    rect.setAnchoredPosition({10.0f, 40.0f});
    auto* ui = badge->addComponent<smoothRandomNoise>();
    ui->useForUi = ui->useScaleAlso = true;
    for (int i = 0; i < 120; ++i) {
        rt.stepFrames(1);
        EXPECT_NEAR(buoy->transform().localPosition().y, 2.0f, 0.25f + 1e-5f);
        EXPECT_EQ(buoy->transform().localPosition().x, 3.0f);
        EXPECT_NEAR(rect.anchoredPosition().y, 40.0f, 0.25f + 1e-5f);
        EXPECT_NEAR(badge->transform().localScale().x, ui->perlinVal, 1e-5f);
        // A bob from -0.25 to 0.25 maps to (bob + 1) / 2, which is 0.375 to 0.625.
        EXPECT_GE(ui->perlinVal, 0.375f - 1e-5f);  // the remapped ±0.25 bob
        EXPECT_LE(ui->perlinVal, 0.625f + 1e-5f);
    }
}
