/*
 * Takes the full-screen house ad from download to click. FuLLInster_ImageSaver walks the addresses
 * in CorvaneAds::arlistfullinster and keeps each picture in the cache folder, and
 * FullInster_ImageController then puts one of them on an Image. A loopback server plays the
 * picture host and counts its requests, which is how the tests tell a cached picture from a
 * downloaded one. The address list has to be set after the runtime is built and before the saver
 * is added, and a showing needs the saver to have run first.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/FullInster_ImageController.h"
#include "game/ads/promo/PromoCache.h"
#include "platform/android/UrlOpener.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"
#include "tools/gifs/PromoArt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

using ZemAdSdk::CorvaneAds;

namespace {

std::string cacheDir(const TestRuntime& rt) { return rt.dataDir() + "/data"; }

// Stands in for the mediator on its object, counting the close notifications it is asked to raise.
class CloseRecorder : public MonoBehaviour {
public:
    // Static, so it outlives the runtime of a test; SetUp puts it back to 0.
    static inline int raised = 0;
    // Registers the method under the name the close notification is sent to, so it can be reached
    // by that name.
    static void reflect(Reflect<CloseRecorder>& r) {
        r.method("raise_fullinster_crossbtn_Event", &CloseRecorder::raise);
    }
    void raise() { ++raised; }
};
STUNTLINE_COMPONENT(CloseRecorder);

// A 2 x 2 PNG, as the picture hosts send.
std::string pictureBytes() {
    auto texture = Texture2D::create(2, 2);
    texture->fill(Color{0.2f, 0.6f, 0.9f, 1.0f});
    const auto png = texture->encodeToPNG();
    return std::string(png.begin(), png.end());
}

class FullScreenHouseAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The captured part is the file name without ".png", which is also the name the ad is
        // cached under. "missing" answers 404, and it is counted like any other request. The
        // counter is atomic because the server answers on a thread of its own.
        server.routes().Get(R"(/full/(.+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            if (req.matches[1] == "missing") {
                res.status = 404;
                return;
            }
            res.set_content(picture, "image/png");
        });
        server.start();
        CloseRecorder::raised = 0;
    }

    FuLLInster_ImageSaver* saver(TestRuntime& rt, std::vector<std::string> addresses) {
        CorvaneAds::isBackFilledEnabled = true;  // the runtime starts from the defaults
        CorvaneAds::arlistfullinster = std::move(addresses);
        auto* s = rt.make("GifHandler")->addComponent<FuLLInster_ImageSaver>();
        // One frame lets the saver start, and with every picture cached it is also enough to
        // finish the walk.
        rt.stepFrames(1);
        return s;
    }

    static bool stepUntil(TestRuntime& rt, const std::function<bool()>& done) {
        // Downloads take real time, so each frame is followed by a sleep of 1 ms. That gives them
        // at least 5 s before the wait gives up and returns false.
        for (int i = 0; i < 5000 && !done(); ++i) {
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    FullInster_ImageController* show(TestRuntime& rt) {
        GameObject* picture = rt.make("Picture");
        // The Image starts disabled, so a test can see that it was the controller that enabled it.
        picture->addComponent<Image>()->setEnabled(false);
        auto* controller = picture->addComponent<FullInster_ImageController>();
        rt.stepFrames(1);
        return controller;
    }

    LoopbackServer server;
    std::string picture = pictureBytes();
    std::atomic<int> requests = 0;
};

}  // namespace

TEST_F(FullScreenHouseAdTest, WithEveryPictureOnDiskTheWalkEndsWithinItsStart) {
    TestRuntime rt;
    // Written under the saver's own naming, "<name>%fullinster.png", and before the saver is
    // added, so its walk finds every file in place.
    for (const char* name : {"a", "b", "c"}) PromoCache::write(cacheDir(rt) + "/" + name + "%fullinster.png", picture);
    auto* s = saver(rt, {server.url("/full/a.png"), server.url("/full/b.png"), server.url("/full/c.png")});
    EXPECT_TRUE(s->is_firstAvailable);
    EXPECT_TRUE(s->is_iterationdone);
    EXPECT_EQ(requests, 0);
}

TEST_F(FullScreenHouseAdTest, ADownloadErrorStopsTheWalkAndEveryShowingUsesEntryZero) {
    TestRuntime rt;
    auto* s = saver(rt, {server.url("/full/a.png"), server.url("/full/missing.png"), server.url("/full/c.png")});
    ASSERT_TRUE(stepUntil(rt, [&] { return rt.log().contains("Internet not connected-- couldnot find icon"); }));
    EXPECT_TRUE(s->is_firstAvailable);
    EXPECT_FALSE(s->is_iterationdone);
    // The requests for a.png and missing.png. The walk stops at the error, so c.png is never asked
    // for.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(PromoCache::read(cacheDir(rt) + "/a%fullinster.png"),
              std::vector<std::uint8_t>(picture.begin(), picture.end()));
    // One showing could land on "a" by chance, so it is repeated five times.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(show(rt)->temp_addpackage, "a");
}

TEST_F(FullScreenHouseAdTest, OnceTheWalkIsDoneShowingsPickAtRandom) {
    TestRuntime rt;
    saver(rt, {server.url("/full/a.png"), server.url("/full/b.png"), server.url("/full/c.png")});
    ASSERT_TRUE(stepUntil(rt, [&] { return FuLLInster_ImageSaver::instance->is_iterationdone; }));
    std::set<std::string> shown;
    // If the three pictures are equally likely, the chance that 30 showings miss one of them is
    // about 3 x (2/3)^30, or 1 in 64,000.
    for (int i = 0; i < 30; ++i) shown.insert(show(rt)->temp_addpackage);
    EXPECT_EQ(shown, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(FullScreenHouseAdTest, ARefusedNameIsSkippedAndNeverOffered) {
    TestRuntime rt;
    // Without its ".png", "..png" leaves the name ".", which the cache refuses. The walk carries
    // on to b.png.
    auto* s = saver(rt, {server.url("/full/..png"), server.url("/full/b.png")});
    ASSERT_TRUE(stepUntil(rt, [&] { return s->is_iterationdone; }));
    // Stays false although b.png was stored: it speaks for the first entry, and that one was
    // refused.
    EXPECT_FALSE(s->is_firstAvailable);
    EXPECT_TRUE(rt.log().contains("Refused the house-ad cache name '.'"));
    EXPECT_EQ(requests, 1);
}

TEST_F(FullScreenHouseAdTest, OnOtherPlatformsNothingIsDownloaded) {
    TestRuntime::Options desktop;
    desktop.platform = RuntimePlatform::Desktop;
    TestRuntime rt(desktop);
    auto* s = saver(rt, {server.url("/full/a.png")});
    rt.stepFrames(10);
    EXPECT_FALSE(s->is_firstAvailable);
    EXPECT_EQ(requests, 0);
}

TEST_F(FullScreenHouseAdTest, TheSplashHomeAdShowsAtEightyPercentAndLaterShowingsWhole) {
    TestRuntime rt;
    saver(rt, {server.url("/full/a.png")});
    ASSERT_TRUE(stepUntil(rt, [&] { return FuLLInster_ImageSaver::instance->is_iterationdone; }));
    // The flag holds for one showing. The controller scales that picture to 0.8 and clears the
    // flag, so the second showing at the end of this test has full size.
    FullInster_ImageController::isLoadingScene = true;
    auto* home = show(rt);
    EXPECT_FLOAT_EQ(home->transform().localScale().x, 0.8f);
    EXPECT_FALSE(FullInster_ImageController::isLoadingScene);
    EXPECT_TRUE(FullInster_ImageController::HomeadIsShowing);
    EXPECT_TRUE(home->gameObject().getComponent<Image>()->enabled());
    // The picture served is 2 pixels wide, so this width shows that the sprite came from the
    // download.
    EXPECT_EQ(home->gameObject().getComponent<Image>()->sprite()->texture()->width(), 2);
    EXPECT_FLOAT_EQ(show(rt)->transform().localScale().x, 1.0f);
}

TEST_F(FullScreenHouseAdTest, CloseRaisesTheCloseNotificationAndClickOpensTheStorePageInstead) {
    TestRuntime rt;
    UrlOpener::install();
    rt.make("AdManager")->addComponent<CloseRecorder>();
    saver(rt, {server.url("/full/a.png")});
    ASSERT_TRUE(stepUntil(rt, [&] { return FuLLInster_ImageSaver::instance->is_iterationdone; }));

    // Both ways out of the ad must set the time scale back to 1, so it is put to 0 before each of
    // them.
    Time::setTimeScale(0.0f);
    show(rt)->on_CloseButton();
    EXPECT_EQ(CloseRecorder::raised, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(FullInster_ImageController::HomeadIsShowing);

    Time::setTimeScale(0.0f);
    auto* clicked = show(rt);
    EXPECT_TRUE(FullInster_ImageController::HomeadIsShowing);
    clicked->on_ClickAdButton();
    // Still the one from the close button above; the click did not add a second.
    EXPECT_EQ(CloseRecorder::raised, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The store page's id is the picture's file name without its ending.
    EXPECT_EQ(UrlOpener::openedUrls().back(), "market://details?id=a");
}
