// The two house-ad scenes as a player sees them, drawn offscreen over the demo server's pictures. With
// STUNTLINE_SHOTS set to a folder, each test also leaves its frame there as a PNG.
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RawImage.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/ads/promo/MyGifHandler.h"
#include "game/ads/promo/PromoCache.h"
#include "game/ads/promo/UniGifImage.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/render/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using ZemAdSdk::CorvaneAds;

namespace {

// Both tests get their pictures over HTTP from a loopback server, so the download runs before
// anything is drawn. The order is the same in each: fill the address list, create the component
// that fetches, wait for it, load the scene, then compare pixels.
class HouseAdScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp returns at once and keeps the test body from running, so no server is
        // started when nothing can be drawn.
        if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
        server.routes().set_mount_point("/", TestRuntime::sourcePath("assets/promo"));
        server.start();
        CorvaneAds::isBackFilledEnabled = true;
        GameObject* eye = frame.rt.make("Main Camera");
        eye->setTag("MainCamera");
        eye->addComponent<Camera>()->setClearFlags(CameraClearFlags::SolidColor);
        // The tests load their scene later; the camera has to outlive that load to draw the frame.
        Object::dontDestroyOnLoad(eye);
    }

    // Gives up after 5000 frames, which is at least five seconds of real time; the sleep leaves
    // the server and the download time to work. `done` is asked once more at the end, so a
    // condition met by the very last frame still counts.
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            frame.rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static void keep(const Texture2D& shot, const std::string& name) {
        if (const char* folder = std::getenv("STUNTLINE_SHOTS")) {
            const auto png = shot.encodeToPNG();
            PromoCache::write(std::string(folder) + "/" + name + ".png", png);
        }
    }

    // The pixel checks below are written for this size, with (640, 360) as the centre and y
    // counted up from the bottom.
    OffscreenFrame frame{1280, 720};
    LoopbackServer server;
};

}  // namespace

TEST_F(HouseAdScreen, TheGifHouseAdPlaysItsGifInTheMiddleOfTheScreen) {
    CorvaneAds::arlistgif = {server.url("/gif/com.stuntline.promo.rally.gif")};
    auto* gifs = frame.rt.make("GifHandler")->addComponent<MyGifHandler>();
    // The scene is loaded only once the handler holds a GIF, so the view has something to play
    // from its first frame.
    ASSERT_TRUE(stepUntil([&] { return !gifs->IsEmpty(); }));
    ASSERT_TRUE(frame.rt.loadScene("assets/scenes/houseads/GifHouseAd.yaml"));
    frame.rt.stepFrames(30);
    const auto shot = frame.draw();
    keep(*shot, "houseads-gif-house-ad");

    auto* view = frame.rt.find<UniGifImage>("GifHouseAdCanvas/GifAd/GifView");
    ASSERT_TRUE(view && view->MyGif);
    const auto& shown = frame.rt.find<RawImage>("GifHouseAdCanvas/GifAd/GifView")->texture();
    ASSERT_TRUE(shown);
    // The picture's ground band, near its bottom, spans the view.
    const Color ground = shown->getPixel(shown->width() / 2, shown->height() / 10);
    // The two points come to (640, 82) and (200, 80): low in the view, one in the middle and one
    // far to the left, so a picture that is too narrow or off centre fails.
    EXPECT_TRUE(pixelNear(*shot, 640, 360 - 320 + 64 / 2 + 10, ground));
    EXPECT_TRUE(pixelNear(*shot, 200, 360 - 320 + 40, ground));
}

TEST_F(HouseAdScreen, TheSplashHomeAdShowsThePictureAtEightyPercentWithTheCloseButtonOnScreen) {
    CorvaneAds::arlistfullinster = {server.url("/full/com.stuntline.promo.drift.png")};
    frame.rt.make("GifHandler")->addComponent<FuLLInster_ImageSaver>();
    // `instance` is tested first because it may still be null in the first frames.
    ASSERT_TRUE(stepUntil(
        [&] { return FuLLInster_ImageSaver::instance && FuLLInster_ImageSaver::instance->is_iterationdone; }));
    // Set before the load, so the controller in the scene finds it from the start.
    FullInster_ImageController::isLoadingScene = true;
    ASSERT_TRUE(frame.rt.loadScene("assets/scenes/houseads/FullScreenHouseAd.yaml"));
    frame.rt.stepFrames(10);
    const auto shot = frame.draw();
    keep(*shot, "houseads-full-screen-house-ad");

    EXPECT_TRUE(FullInster_ImageController::HomeadIsShowing);
    // The picture fills the middle 80 %; the backdrop shows in the margin left around it.
    EXPECT_TRUE(pixelNear(*shot, 640, 100, Color{60 / 255.0f, 48 / 255.0f, 36 / 255.0f, 1}));
    // 80 % of 1280 x 720 is 1024 x 576, which leaves margins of 128 at the sides and 72 above and
    // below. So x = 40 lies on the backdrop, while y = 100 in the check above is already inside
    // the picture.
    EXPECT_TRUE(pixelNear(*shot, 40, 360, Color{0.02f, 0.02f, 0.03f, 1}, 0.08f));
    // The close button's red inside the screen, at the top right.
    EXPECT_TRUE(pixelNear(*shot, 640 + 590 - 28, 360 + 310 - 28, Color{0.9f, 0.2f, 0.2f, 1}));  // clear of the "X"
}
