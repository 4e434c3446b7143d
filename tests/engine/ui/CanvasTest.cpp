/*
 * Checks how a canvas scales its layout to the screen, which graphics it draws and in what order,
 * and which canvases draw at all. The scaler is first tried alone as plain arithmetic, then on a
 * real canvas inside a TestRuntime. There the object tree goes through drawOrder() and paint(),
 * and a RecordingPainter keeps the result in canvas units.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

GameObject* child(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::createUI(name);
    o->transform().setParent(&parent->transform(), false);
    return o;
}

}  // namespace

TEST(CanvasScaler, ScalesAReferenceLayoutToTheScreen) {
    // Match 0 uses the width ratio, 1600 / 800 = 2, and match 1 the height ratio, 300 / 600 = 0.5.
    // Halfway between ratios 2 and 0.5 the answer is 1, their geometric mean; a plain average
    // would give 1.25.
    struct Case {
        Vector2 screen;
        float match, scale;
    } cases[] = {{{1600, 1200}, 0.0f, 2.0f}, {{800, 300}, 1.0f, 0.5f}, {{1600, 300}, 0.5f, 1.0f}};
    CanvasScaler scaler;
    scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({800, 600});
    for (const auto& c : cases) {
        scaler.setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-5f);
    }
    scaler.setUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler.setScaleFactor(1.5f);
    EXPECT_EQ(scaler.scaleFor({1600, 1200}), 1.5f);
}

TEST(Canvas, DrawsItsGraphicsInHierarchyOrderFadedByTheirGroups) {
    TestRuntime rt;
    Screen::setResolution(1600, 1200, true);
    GameObject* root = GameObject::createUI("Canvas");
    auto* canvas = root->addComponent<Canvas>();
    auto* scaler = root->addComponent<CanvasScaler>();
    scaler->setUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({800, 600});
    GameObject* panel = child(root, "Panel");
    // The group fades the image on its own object as well as those below it, so Front gets 0.5
    // while Top, outside the panel, stays at 1.
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* back = panel->addComponent<Image>();
    auto* front = child(panel, "Front")->addComponent<Image>();
    // Two ways to be left out of the draw order: an inactive object here, a disabled component on
    // the next line.
    child(panel, "Hidden")->addComponent<Image>()->gameObject().setActive(false);
    child(root, "Off")->addComponent<Image>()->setEnabled(false);
    auto* top = child(root, "Top")->addComponent<Image>();

    const auto items = canvas->drawOrder();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, back);
    EXPECT_EQ(items[1].graphic, front);
    EXPECT_EQ(items[2].graphic, top);
    EXPECT_EQ(items[1].alpha, 0.5f);
    EXPECT_EQ(items[2].alpha, 1.0f);

    EXPECT_EQ(canvas->size(), Vector2(800, 600)) << "laid out for the reference resolution";
    EXPECT_EQ(canvas->screenToCanvasPoint({800, 600}), Vector2(400, 300));
    RecordingPainter painter;
    canvas->paint(painter, {1600, 1200});
    EXPECT_EQ(painter.canvasSizes, std::vector<Vector2>{Vector2(800, 600)});
    ASSERT_EQ(painter.draws.size(), 3u);
    // The 100-unit image sits in the middle of 800 units: (800 - 100) / 2 = 350. On screen the
    // scale of 2 turns that into 700, and the width into 200.
    EXPECT_EQ(painter.draws[0].bounds().x, 350.0f) << "a centred 100-unit image";
    const auto onScreen = Canvas::screenRectOf(*front->rectTransform());
    EXPECT_EQ(onScreen.x, 700.0f);
    EXPECT_EQ(onScreen.width, 200.0f) << "twice the reference resolution";
}

TEST(Canvas, OnlyRootCanvasesDrawAndTheyGoBySortingOrder) {
    TestRuntime rt;
    GameObject* a = GameObject::createUI("A");
    a->addComponent<Canvas>()->setSortingOrder(3);
    GameObject* b = GameObject::createUI("B");
    b->addComponent<Canvas>();
    auto* nested = child(a, "Nested")->addComponent<Canvas>();
    child(&nested->gameObject(), "Icon")->addComponent<Image>();

    // Roots come in ascending sorting order, so B with its default order precedes A with 3, though
    // A was made first.
    const auto roots = Canvas::rootCanvases();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(&roots[0]->gameObject(), b);
    EXPECT_EQ(&roots[1]->gameObject(), a);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(roots[1]->drawOrder().size(), 1u) << "the nested canvas's icon draws with its root";
    RecordingPainter painter;
    nested->paint(painter, {1280, 720});
    EXPECT_TRUE(painter.draws.empty());
}
