/*
 * Checks the shape of partly filled images: first the bare triangle maths of ImageFill, then the
 * Image component that uses it, and last an image loaded from a scene. Shapes are measured by the
 * bounds and area of what a RecordingPainter::Draw holds, so neither a GPU nor exact vertex lists
 * are needed.
 */
#include "engine/ui/Image.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(ImageFill, CoversItsAmountOfTheRectangleFromItsOrigin) {
    const RectTransform::Rect rect{10, 20, 100, 50};
    // Origin 1 fills from the far side: a quarter of 100 wide is 25, starting at 10 + 75 = 85; 0.4
    // of 50 high is 20, starting at 20 + 30 = 50. Radial origin 2 starts at the top, so half a
    // turn clockwise covers the right half.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        RectTransform::Rect bounds;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, true, {10, 20, 50, 50}},
        {FillMethod::Horizontal, 1, 0.25f, true, {85, 20, 25, 50}},
        {FillMethod::Vertical, 0, 0.4f, true, {10, 20, 100, 20}},
        {FillMethod::Vertical, 1, 0.4f, true, {10, 50, 100, 20}},
        // From the bottom, clockwise: the first quarter is the bottom-left quarter of the rectangle.
        {FillMethod::Radial360, 0, 0.25f, true, {10, 20, 50, 25}},
        {FillMethod::Radial360, 0, 0.25f, false, {60, 20, 50, 25}},
        {FillMethod::Radial360, 2, 0.5f, true, {60, 20, 50, 50}},
        {FillMethod::Radial360, 0, 1.0f, true, {10, 20, 100, 50}},
    };
    for (const auto& c : cases) {
        const auto vertices =
            ImageFill::triangles(rect, {0, 0, 1, 1}, Color::white(), c.method, c.origin, c.amount, c.clockwise);
        const RecordingPainter::Draw draw{vertices, nullptr};
        const auto b = draw.bounds();
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                        << c.amount);
        // The box alone would miss a gap inside the shape; the summed area shows it. A radial
        // quarter is 50 × 25 = 1250, which is 0.25 of 5000.
        EXPECT_NEAR(draw.area(), rect.width * rect.height * c.amount, 0.01f);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f);
        // Filling cuts the texture rather than squeezing it: in the case starting at x 85, u there
        // is (85 - 10) / 100 = 0.75, not 0.
        for (const UiVertex& v : vertices) {
            EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f) << "texture follows the shape";
            EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
        }
    }
}

TEST(ImageFill, AnImageNeverShowsMoreThanAllOrLessThanNothingOfItself) {
    TestRuntime rt;
    auto* image = GameObject::createUI("Ring")->addComponent<Image>();
    image->setType(ImageType::Filled);
    image->setFillMethod(FillMethod::Horizontal);
    image->setFillAmount(7.0f / 6.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(-1.0f);
    RecordingPainter painter;
    image->paint(painter, {0, 0, 10, 10}, 1.0f, 1.0f);
    // An empty fill still reaches the painter as one draw, only without vertices.
    ASSERT_EQ(painter.draws.size(), 1u);
    EXPECT_TRUE(painter.draws[0].vertices.empty());
    image->setType(ImageType::Simple);
    image->setColor({1, 0, 0, 0.5f});
    image->paint(painter, {0, 0, 10, 10}, 0.5f, 1.0f);
    EXPECT_EQ(painter.draws[1].area(), 100.0f) << "a simple image ignores its fill";
    // The image's own alpha of 0.5 times the group's 0.5, passed to paint(), gives 0.25.
    EXPECT_EQ(painter.draws[1].vertices[0].color.a, 0.25f) << "faded by its group";
}

TEST(ImageFill, ASceneFileMakesAFilledImage) {
    TestRuntime rt;
    ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/filled_image.yaml"));
    // No setter is called, so the type, method and amount checked below must come from the scene.
    const auto* image = GameObject::find("Ring")->getComponent<Image>();
    EXPECT_EQ(image->type(), ImageType::Filled);
    EXPECT_EQ(image->fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image->fillAmount(), 0.25f);
}
