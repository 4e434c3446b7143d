/*
 * Checks text from the rasteriser up to the component: the textures made by Font::render(), where
 * Text puts them in its rectangle, and when it makes a new one. Tests measure sizes and covered
 * pixels with some tolerance instead of comparing images. They all depend on an installed font, so
 * the fixture skips them when there is none.
 */
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/RecordingPainter.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Walks the alpha bytes, every fourth from index 3, and counts those more than half opaque. Glyph
// coverage lives in alpha, while the colour stays white for tinting.
int coveredPixels(const Texture2D& t) {
    int covered = 0;
    for (size_t i = 3; i < t.pixels().size(); i += 4) covered += t.pixels()[i] > 128;
    return covered;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Font::defaultPath().empty()) GTEST_SKIP() << "the DejaVu Sans font is not installed";
    }

    Text* label(const std::string& text, TextAnchor alignment) {
        auto* t = GameObject::createUI("Label")->addComponent<Text>();
        t->setText(text);
        t->setFontSize(20);
        t->setAlignment(alignment);
        return t;
    }

    TestRuntime rt;
};

}  // namespace

TEST_F(TextTest, RasterisesWhiteGlyphsThatWrapAtTheWidth) {
    const auto line = Font::render("Stunt line", 20, FontStyle::Normal, 0, LineAlignment::Left);
    ASSERT_TRUE(line);
    EXPECT_GT(line->width(), 60);
    EXPECT_GE(line->height(), 20);
    EXPECT_GT(coveredPixels(*line), 50);
    EXPECT_EQ(line->getPixel(line->width() / 2, line->height() / 2).r, 1.0f) << "white, tinted when drawn";

    // The first render passed a width of 0 and stayed on one line; half of that line's width
    // forces a break between the two words.
    const auto wrapped = Font::render("Stunt line", 20, FontStyle::Normal, line->width() / 2, LineAlignment::Left);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->width(), line->width() / 2);
    EXPECT_GE(wrapped->height(), 2 * line->height() - 4) << "two lines";
    const auto bold = Font::render("Stunt line", 20, FontStyle::Bold, 0, LineAlignment::Left);
    EXPECT_GT(coveredPixels(*bold), coveredPixels(*line));
    // Empty text gives a null texture rather than an empty one, so callers must check for it.
    EXPECT_EQ(Font::render("", 20, FontStyle::Normal, 0, LineAlignment::Left), nullptr);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    const RectTransform::Rect rect{100, 200, 300, 100};
    struct Case {
        TextAnchor anchor;
        int column, row;
    } cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2}};
    for (const auto& c : cases) {
        Text* text = label("GO", c.anchor);
        RecordingPainter painter;
        text->paint(painter, rect, 1.0f, 1.0f);
        ASSERT_EQ(painter.draws.size(), 1u);
        const auto b = painter.draws[0].bounds();
        const float spareX = rect.width - b.width, spareY = rect.height - b.height;
        EXPECT_NEAR(b.x, rect.x + spareX * c.column / 2.0f, 1.0f) << static_cast<int>(c.anchor);
        // Rows count from the top but y grows upwards, hence 2 - row. For a text 20 high, 80 is
        // spare: the upper row starts at y 280, the middle one at 240 and the lower one at 200.
        EXPECT_NEAR(b.y, rect.y + spareY * (2 - c.row) / 2.0f, 1.0f) << static_cast<int>(c.anchor);
        EXPECT_EQ(painter.draws[0].vertices[0].color, text->color());
    }
}

TEST_F(TextTest, IsRasterisedAgainOnlyWhenWhatItShowsChanges) {
    Text* text = label("100", TextAnchor::UpperLeft);
    RecordingPainter painter;
    text->paint(painter, {0, 0, 200, 50}, 1.0f, 1.0f);
    text->paint(painter, {0, 0, 200, 50}, 1.0f, 1.0f);
    // The same texture pointer twice shows that the second paint reused the first one's raster.
    EXPECT_EQ(painter.draws[0].texture, painter.draws[1].texture);
    text->setText("1000");
    text->paint(painter, {0, 0, 200, 50}, 1.0f, 1.0f);
    EXPECT_GT(painter.draws[2].bounds().width, painter.draws[0].bounds().width);
    // Only the last argument, pixels per unit, differs from the paint before. The quad must keep
    // its width in canvas units, give or take rounding to pixels.
    text->paint(painter, {0, 0, 200, 50}, 1.0f, 2.0f);
    EXPECT_NEAR(painter.draws[3].bounds().width, painter.draws[2].bounds().width, 2.0f)
        << "twice the pixels per unit: the same size in canvas units";
}
