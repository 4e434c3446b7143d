/*
 * Renders a small scene with UI on top and checks single pixels of the result. The fixture builds
 * the camera, boxes, label and bar; one test goes through a PNG written to disk, the other reads
 * the drawn frame directly. The canvas has no scaler, so its units are pixels, and the expected
 * rectangles follow from the offsets given to place(). y counts from the bottom, both in the
 * layout and in the pixels read back. Without an offscreen frame the tests are skipped.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/OffscreenFrame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

// The camera clears to this colour and the tests compare against it, so both change together.
const Color background{0.15f, 0.2f, 0.3f, 1.0f};

// A 320 × 240 frame: three boxes in the middle, a score label at the top left and a half-filled bar at
// the bottom right.
class UiScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
        GameObject* eye = frame.rt.make("Main Camera");
        eye->setTag("MainCamera");
        eye->transform().setPosition({0, 1, -8});
        camera = eye->addComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor(background);
        // The first element names std::pair so that the list's element type can be deduced; the
        // braced ones after it convert to that type.
        for (const auto& [x, color] : {std::pair{-2.0f, Color::red()}, {0.0f, Color::green()}, {2.0f, Color::blue()}}) {
            GameObject* box = frame.rt.make("Box");
            box->transform().setPosition({x, 0, 0});
            box->transform().setEulerAngles({0, 30, 0});
            box->addComponent<MeshFilter>();
            box->addComponent<MeshRenderer>()->setSharedMaterial(Material::create(color));
        }
        GameObject* canvas = GameObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        label = place(canvas, "Score", {0, 1}, {10, -10}, {200, 40})->addComponent<Text>();
        label->setText("SCORE 1234");
        label->setFontSize(28);
        label->setColor(Color::white());
        bar = place(canvas, "Bar", {1, 0}, {-10, 10}, {100, 40})->addComponent<Image>();
        bar->setColor(Color::yellow());
        bar->setType(ImageType::Filled);
        bar->setFillMethod(FillMethod::Horizontal);
        bar->setFillAmount(0.5f);
    }

    // Anchored and pivoted at `corner` of the screen.
    static GameObject* place(GameObject* canvas, const std::string& name, Vector2 corner, Vector2 offset,
                             Vector2 size) {
        GameObject* o = GameObject::createUI(name);
        o->transform().setParent(&canvas->transform(), false);
        auto& rect = static_cast<RectTransform&>(o->transform());
        // With both anchors on one corner the size delta is the actual size, and with the pivot
        // there too the offset runs from corner to corner. The bar, offset (-10, 10) from the
        // bottom right, so covers x 320 - 10 - 100 = 210 to 310 and y 10 to 50.
        rect.setAnchorMin(corner);
        rect.setAnchorMax(corner);
        rect.setPivot(corner);
        rect.setAnchoredPosition(offset);
        rect.setSizeDelta(size);
        return o;
    }

    static std::shared_ptr<Texture2D> readPng(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // The 1 × 1 size is only a placeholder that loadImage() replaces; the width check in the
        // test would notice if it did not. Null means that the bytes were not accepted as an
        // image.
        auto texture = Texture2D::create(1, 1);
        if (!texture->loadImage({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()})) return nullptr;
        return texture;
    }

    OffscreenFrame frame{320, 240};
    Camera* camera = nullptr;
    Text* label = nullptr;
    Image* bar = nullptr;
};

}  // namespace

TEST_F(UiScreenshotTest, TheScreenshotShowsTheWorldTheLabelAndTheHalfFilledBar) {
    if (Font::defaultPath().empty()) GTEST_SKIP() << "the DejaVu Sans font is not installed";
    frame.rt.stepFrames(1);
    ASSERT_TRUE(Screenshot::capture("shot.png"));
    const std::string file = Application::persistentDataPath() + "/shot.png";
    const auto shot = readPng(file);
    ASSERT_TRUE(shot) << "a PNG is written";
    ASSERT_EQ(shot->width(), 320);
    // Setting this variable to a path keeps a copy of the picture there for a look by eye,
    // replacing an earlier one.
    if (const char* keep = std::getenv("STUNTLINE_KEEP_SHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

    // Packs red, green and blue into one number, such as 0xFF0000 for red, and leaves out alpha.
    // The set then holds the number of different colours.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < shot->pixels().size(); i += 4)
        colours.insert(shot->pixels()[i] << 16 | shot->pixels()[i + 1] << 8 | shot->pixels()[i + 2]);
    EXPECT_GT(colours.size(), 10u) << "not blank";

    for (const auto& [x, color] : {std::pair{-2.0f, Color::red()}, {0.0f, Color::green()}, {2.0f, Color::blue()}}) {
        const Vector3 p = camera->worldToScreenPoint({x, 0, 0});
        const Color got = shot->getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        // The box's own colour picks the channel: for red only got.r remains in the sum. The limit
        // is low because shading darkens the faces; the background's red of 0.15 would still fail.
        EXPECT_GT(got.r * color.r + got.g * color.g + got.b * color.b, 0.3f) << "the box at " << x;
    }

    // The label's rectangle is x 10..210, y 190..230; its glyphs are white.
    int lit = 0;
    // The background's red is 0.15, so only glyph pixels pass 0.8. Of the 8000 pixels in the
    // rectangle, more than 100 must be lit.
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 210; ++x) lit += shot->getPixel(x, y).r > 0.8f;
    EXPECT_GT(lit, 100) << "the label is drawn where it was placed";
    for (const auto& [x, y] : {std::pair{300, 225}, {160, 232}, {5, 5}, {250, 180}})
        EXPECT_TRUE(pixelNear(*shot, x, y, background, 0.02f)) << "far from everything";

    // The bar's rectangle is x 210..310, y 10..50: its left half is filled.
    EXPECT_TRUE(pixelNear(*shot, 230, 30, Color::yellow()));
    // The fill ends at 210 + 50 = 260, so this pixel and the next one checked lie 5 px to either
    // side of the edge.
    EXPECT_TRUE(pixelNear(*shot, 255, 30, Color::yellow()));
    EXPECT_TRUE(pixelNear(*shot, 265, 30, background, 0.02f));
    EXPECT_TRUE(pixelNear(*shot, 300, 30, background, 0.02f));
}

TEST_F(UiScreenshotTest, OverlaysDrawOverTheWorldInSortingOrder) {
    GameObject* top = GameObject::createUI("Top");
    top->addComponent<Canvas>()->setSortingOrder(1);
    // From the bottom left corner at 320 × 240 the cover spans the whole frame, so any pixel can
    // show the blend.
    place(top, "Cover", {0, 0}, {0, 0}, {320, 240})->addComponent<Image>()->setColor({1, 0, 1, 0.5f});
    const auto image = frame.draw();
    // At alpha 0.5 the result is the mean of cover and background: red (0.15 + 1) / 2 = 0.575,
    // green 0.1, blue 0.65.
    const Color blend{(background.r + 1) / 2, background.g / 2, (background.b + 1) / 2, 1};
    EXPECT_TRUE(pixelNear(*image, 300, 225, blend, 0.03f)) << "half-transparent magenta over the background";
    EXPECT_TRUE(pixelNear(*image, 290, 30, blend, 0.03f)) << "over the lower canvas's empty half of the bar";
    const Color overBar = image->getPixel(230, 30);
    EXPECT_NEAR(overBar.r, 1.0f, 0.03f);
    // Yellow has next to no blue, so 0.5 can come only from the cover lying above the bar; drawn
    // the other way round, blue would be near 0.
    EXPECT_NEAR(overBar.b, 0.5f, 0.03f) << "over the yellow bar";
}
