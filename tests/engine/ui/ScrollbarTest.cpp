/*
 * Checks a scrollbar's value, the place of its handle and dragging. The fixture builds canvas,
 * track and handle and records the values that the bar announces. Setting a value moves the handle
 * through its anchors, which are fractions of the track; dragging goes the other way, from a
 * pointer position in pixels to a value. Both depend on the handle's default size, a fifth of the
 * track.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// A horizontal track 400 px wide across the middle of an 800 × 600 screen, with its handle.
class ScrollbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setResolution(800, 600, true);
        GameObject* canvas = GameObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* track = GameObject::createUI("Scroller");
        track->transform().setParent(&canvas->transform(), false);
        // Centred on the 800 px wide screen, the track covers x 200..600 and y 280..320.
        static_cast<RectTransform&>(track->transform()).setSizeDelta({400, 40});
        track->addComponent<Image>();
        GameObject* handle = GameObject::createUI("Handle");
        handle->transform().setParent(&track->transform(), false);
        handle->addComponent<Image>();
        handleRect = static_cast<RectTransform*>(&handle->transform());
        bar = track->addComponent<Scrollbar>();
        bar->setHandleRect(handleRect);
        bar->onValueChanged.listeners.subscribe(this, [this](float v) { changes.push_back(v); });
    }

    TestRuntime rt;
    Scrollbar* bar = nullptr;
    RectTransform* handleRect = nullptr;
    std::vector<float> changes;
};

}  // namespace

TEST_F(ScrollbarTest, TheValueStaysInRangeAndEachChangeIsHeardOnce) {
    bar->setValue(0.5f);
    bar->setValue(0.5f);
    bar->setValue(3.0f);
    EXPECT_EQ(bar->value(), 1.0f);
    // The repeated 0.5 is silent, and 3.0 is announced as the clamped 1.0, not as it was asked
    // for.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    bar->setNumberOfSteps(3);
    bar->setValue(0.3f);
    // The steps are 0.5 apart, and 0.3 is nearer to 0.5 than to 0.
    EXPECT_EQ(bar->value(), 0.5f) << "three steps: 0, 0.5, 1";
}

TEST_F(ScrollbarTest, TheHandleCoversItsSizeAtTheValue) {
    // The handle covers 0.2, so its lower edge travels over the other 0.8. At 0.25 that is 0.2
    // from the start; right to left it is mirrored to 1 - 0.2 - 0.2 = 0.6, ending at 0.8.
    struct Case {
        ScrollbarDirection direction;
        float value;
        Vector2 min, max;
    } cases[] = {
        {ScrollbarDirection::LeftToRight, 0.0f, {0.0f, 0}, {0.2f, 1}},
        {ScrollbarDirection::LeftToRight, 1.0f, {0.8f, 0}, {1.0f, 1}},
        {ScrollbarDirection::RightToLeft, 0.25f, {0.6f, 0}, {0.8f, 1}},
        {ScrollbarDirection::BottomToTop, 0.5f, {0, 0.4f}, {1, 0.6f}},
    };
    for (const auto& c : cases) {
        bar->setDirection(c.direction);
        bar->setValue(c.value);
        EXPECT_NEAR(handleRect->anchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(handleRect->anchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(handleRect->anchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(handleRect->anchorMax().y, c.max.y, 1e-5f);
    }
}

TEST_F(ScrollbarTest, DraggingPutsTheHandleUnderThePointer) {
    InputSystem& input = rt.runtime().module<InputSystem>();
    input.pointerDown({400, 300});
    rt.stepFrames(1);
    // The handle is 80 px wide, so its middle travels from x 240 to 560, and the value is (x -
    // 240) / 320. At 400 that is 0.5, at 480 it is 0.75.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    input.pointerMove({240, 300});
    rt.stepFrames(1);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-5f) << "the handle's middle cannot go below 40 px into the track";
    input.pointerMove({480, 300});
    rt.stepFrames(1);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-5f);
    input.pointerUp({480, 300});
    rt.stepFrames(1);
    // After the release this move would mean 0 if the drag were still on.
    input.pointerMove({240, 300});
    rt.stepFrames(1);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-5f) << "released";
}
