/*
 * Draws small scenes offscreen and checks the resulting pixels, from plain meshes to lines,
 * particles, curvature and screenshots. The fixture places a main camera at z = -10 looking along
 * +Z over a dark grey background, and tests add shapes, draw a frame and sample it. Pixel rows
 * count upward from the bottom, and the default frame of 160 × 120 has its centre at (80, 60). Two
 * tests outside the fixture need their own runtime settings: periodic screenshots and the backend
 * that draws nothing.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/OffscreenFrame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const Color background{0.1f, 0.1f, 0.1f, 1.0f};

// Tests for dominance instead of an exact colour, so a red surface may be darkened by shading and
// still count.
bool isRedDominant(const Color& c) { return c.r > 0.3f && c.g < 0.1f && c.b < 0.1f; }

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test uses the camera while
        // it is still null.
        if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
        GameObject* o = frame.rt.make("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition({0, 0, -10});
        camera = o->addComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor(background);
    }

    MeshRenderer* shape(PrimitiveType type, const Vector3& position, const Color& color) {
        GameObject* o = frame.rt.make("Shape");
        o->transform().setPosition(position);
        o->addComponent<MeshFilter>()->setPrimitive(type);
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMaterial(Material::create(color));
        return r;
    }

    // The mean screen row of the red pixels, or -1.
    static float redRow(const Texture2D& image) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isRedDominant(image.getPixel(x, y))) sum += y, ++count;
        // Rows start at the bottom, so a larger mean means higher on screen. The -1 for no red
        // pixels cannot be mistaken for a row.
        return count ? static_cast<float>(sum / count) : -1.0f;
    }

    OffscreenFrame frame;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(RenderSystemTest, BoxesShowInTheirColoursWhereTheCameraProjectsThem) {
    shape(PrimitiveType::Box, {-3, 1, 0}, Color::red());
    shape(PrimitiveType::Sphere, {3, -1, 0}, Color::blue());
    const auto image = frame.draw();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 160);
    EXPECT_EQ(image->height(), 120);

    // The expected pixels come from the camera's own projection, so this ties the drawn picture to
    // worldToScreenPoint. The red box is left of and above the centre.
    const Vector3 red = camera->worldToScreenPoint({-3, 1, 0});
    const Vector3 blue = camera->worldToScreenPoint({3, -1, 0});
    EXPECT_LT(red.x, 80.0f);
    EXPECT_GT(red.y, 60.0f);
    EXPECT_TRUE(isRedDominant(image->getPixel(static_cast<int>(red.x), static_cast<int>(red.y))));
    const Color b = image->getPixel(static_cast<int>(blue.x), static_cast<int>(blue.y));
    EXPECT_GT(b.b, 0.3f);
    EXPECT_LT(b.r, 0.1f);
    // A corner and the centre are both empty, which shows that the shapes do not spill over the
    // frame.
    EXPECT_TRUE(pixelNear(*image, 2, 2, background));
    EXPECT_TRUE(pixelNear(*image, 80, 60, background)) << "nothing between them";
}

TEST_F(RenderSystemTest, AQuadShowsOnlyItsFront) {
    MeshRenderer* quad = shape(PrimitiveType::Quad, {0, 0, 0}, Color::red());
    quad->transform().setLocalScale({4, 4, 1});
    EXPECT_TRUE(isRedDominant(frame.draw()->getPixel(80, 60))) << "a quad faces -Z, towards this camera";
    // Half a turn about Y points the front to +Z, away from the camera.
    quad->transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(pixelNear(*frame.draw(), 80, 60, background)) << "its back is not drawn";
}

TEST_F(RenderSystemTest, HiddenRenderersAndLayersOutsideTheCullingMaskDrawNothing) {
    MeshRenderer* box = shape(PrimitiveType::Box, {0, 0, 0}, Color::red());
    box->transform().setLocalScale({3, 3, 3});
    // Proves that the box covers the centre pixel first; otherwise the background checks below
    // would pass for a box that was never there.
    ASSERT_TRUE(isRedDominant(frame.draw()->getPixel(80, 60)));
    box->setEnabled(false);
    EXPECT_TRUE(pixelNear(*frame.draw(), 80, 60, background)) << "switched off";
    // Switched on again so that the culling mask alone can hide the box in the next check.
    box->setEnabled(true);
    box->gameObject().setLayer(8);
    // Clears bit 8 and leaves the other layers visible.
    camera->setCullingMask(~(1 << 8));
    EXPECT_TRUE(pixelNear(*frame.draw(), 80, 60, background)) << "layer 8 is not seen";
    camera->setEnabled(false);
    // Black differs from the background by 0.1 per channel, more than the 0.06 tolerance, so this
    // cannot pass on a frame merely cleared by the camera.
    EXPECT_TRUE(pixelNear(*frame.draw(), 80, 60, Color::black())) << "no camera: a black frame";
}

TEST_F(RenderSystemTest, CurvatureLiftsFarGeometryAndLeavesNearGeometryAlone) {
    // The camera is at z = -10, so this box is 40 units away.
    MeshRenderer* far = shape(PrimitiveType::Box, {0, 0, 30}, Color::red());
    far->transform().setLocalScale({2, 2, 2});
    const float flat = redRow(*frame.draw());
    // Rules out the -1 that redRow returns when no red is found.
    ASSERT_GT(flat, 0.0f);
    Shader::setGlobalFloat("_CurvatureY", 0.002f);
    Shader::setGlobalFloat("_Dist", 0.0f);
    const float bent = redRow(*frame.draw());
    EXPECT_GT(bent, flat + 5.0f) << "40 m ahead: lifted by 0.002 × 40² = 3.2 m";
    // 60 exceeds the box's distance of 40, so the curvature that is still set has no effect on it.
    Shader::setGlobalFloat("_Dist", 60.0f);
    EXPECT_NEAR(redRow(*frame.draw()), flat, 0.5f) << "nearer than _Dist: not bent";
}

TEST_F(RenderSystemTest, LinesAndParticlesDrawBlendedOverTheWorld) {
    auto* line = frame.rt.make("Beam")->addComponent<LineRenderer>();
    line->setPositions({{-10, 2, 0}, {10, 2, 0}});
    line->setWidth(1.0f);
    line->setColor(Color::green());
    GameObject* dirt = frame.rt.make("Dirt");
    dirt->transform().setPosition({0, -2, 0});
    auto* particles = dirt->addComponent<ParticleSystem>();
    // With no steady emission, the single particle from emit is the one drawn, and zero speed
    // keeps it at the object's position where the pixel is sampled.
    particles->rateOverTime = 0;
    particles->startSpeed = 0;
    particles->startColor = Color::yellow();
    particles->emit(1);

    const auto image = frame.draw();
    const Vector3 onLine = camera->worldToScreenPoint({0, 2, 0});
    const Vector3 onParticle = camera->worldToScreenPoint({0, -2, 0});
    EXPECT_TRUE(pixelNear(*image, static_cast<int>(onLine.x), static_cast<int>(onLine.y), Color::green(), 0.1f));
    const Color p = image->getPixel(static_cast<int>(onParticle.x), static_cast<int>(onParticle.y));
    EXPECT_GT(p.r, 0.5f);
    EXPECT_GT(p.g, 0.5f);
    EXPECT_LT(p.b, 0.3f);
}

TEST_F(RenderSystemTest, ScreenshotsAreThePngOfTheDrawnFrame) {
    shape(PrimitiveType::Box, {0, 0, 0}, Color::red())->transform().setLocalScale({3, 3, 3});
    // A true result means the request was accepted. The file is looked for after the next frame
    // has been stepped.
    EXPECT_TRUE(Screenshot::capture("shots/now.png")) << "asked before the frame is drawn";
    frame.rt.stepFrames(1);
    // The relative path given to capture is resolved under the persistent data folder, and the
    // shots subfolder is created when needed.
    const std::string file = Application::persistentDataPath() + "/shots/now.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    // The 1 × 1 size is a placeholder; loadImage replaces it with the size of the picture.
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.loadImage({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
    EXPECT_EQ(shot.width(), 160);
    EXPECT_EQ(shot.height(), 120);
    EXPECT_TRUE(isRedDominant(shot.getPixel(80, 60)));
    // No frame is stepped in between, so the file and the texture must show the same picture.
    EXPECT_EQ(shot.pixels(), Screenshot::captureTexture()->pixels());
}

TEST(RenderSystemScreenshots, AreWrittenEveryPeriodIntoTheFolder) {
    RenderSystem::Settings settings;
    settings.screenshotEverySeconds = 0.5;
    settings.screenshotFolder = "every";
    // The settings have to be ready before the runtime starts, so this test makes its own frame
    // instead of using the fixture's.
    OffscreenFrame frame(64, 48, settings);
    if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
    // Ends between the third period at 1.5 s and the fourth at 2.0 s, away from either boundary.
    frame.rt.stepSeconds(1.6);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Application::persistentDataPath() + "/every"))
        files += entry.path().extension() == ".png";
    EXPECT_EQ(files, 3) << "at 0.5, 1.0 and 1.5 s";
    EXPECT_EQ(frame.render->screenshotsWritten(), 3);
}

TEST(RenderSystemNone, DrawsNothingAndSaysSoWhenAskedForAPicture) {
    // Default options select the backend that draws nothing.
    TestRuntime rt;
    RenderSystem& render = rt.runtime().module<RenderSystem>();
    EXPECT_EQ(render.backend(), RenderBackend::None);
    // With a camera present, a count of zero frames cannot be blamed on having nothing to look
    // through.
    rt.make("Camera")->addComponent<Camera>();
    rt.stepFrames(2);
    EXPECT_EQ(render.framesDrawn(), 0);
    EXPECT_FALSE(Screenshot::capture("none.png"));
    EXPECT_TRUE(rt.log().contains("nothing is drawn"));
    EXPECT_EQ(Screenshot::captureTexture(), nullptr);
}
