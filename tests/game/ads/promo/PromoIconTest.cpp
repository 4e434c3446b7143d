/*
 * Runs the rotating promo icon against a loopback server that counts requests, and checks picking,
 * sliding, caching, failure, closing and the store link. A test builds an icon with `makeIcon`,
 * steps frames until the download has landed, then reads the script's fields, its position and the
 * colour of its picture. The server and its counts belong to the fixture while each test makes its
 * own runtimes, so one test can span two runs of the game and still add up the downloads.
 */
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/MiniADdIcon_script.h"
#include "game/ads/promo/PromoCache.h"
#include "platform/android/UrlOpener.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

using ZemAdSdk::CorvaneAds;

namespace {

// At 200 units a second this width takes 110 / 200 = 0.55 s to slide, the figure the timing checks
// rest on.
constexpr float iconSide = 110.0f;
const std::string rally = "com.stuntline.promo.rally", trials = "com.stuntline.promo.trials";

// The colour tells the games apart and the width of 8 marks a picture as downloaded; `colourOf`
// and `shows` depend on these values.
std::vector<std::uint8_t> iconPng(const std::string& package) {
    Texture2D picture(8, 8);
    picture.fill(package == "com.stuntline.promo.rally" ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    return picture.encodeToPNG();
}

// Serves /icons/<package>.png (404 for "missing"), counting the requests for each path.
class PromoIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get(R"(/icons/(.+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock covers only the count, so a test reading the counts is not held up by
                // the pause that follows.
                const std::lock_guard lock(mutex);
                ++requests[req.path];
            }
            // Keeps the download in flight for a while, so two icons that ask together really do
            // overlap.
            server.pause(20);
            if (req.matches[1] == "missing") {
                res.status = 404;
                return;
            }
            const auto png = iconPng(req.matches[1]);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.start();
    }

    std::string address(const std::string& package) { return server.url("/icons/" + package + ".png"); }
    int requestsFor(const std::string& package) {
        const std::lock_guard lock(mutex);
        // A path never asked for is added here with a count of 0, so this is also right for games
        // that were not requested.
        return requests["/icons/" + package + ".png"];
    }

    // A UI icon of the menus' size; a rotating one carries its second picture slot one width to its right.
    static MiniADdIcon_script* makeIcon(TestRuntime& rt, const std::vector<std::string>& icons, bool slot,
                                        bool rotates = true) {
        // The switch and the list are static and must be set before the script is added and gets
        // its first frame.
        CorvaneAds::isBackFilledEnabled = true;
        CorvaneAds::arlist = icons;
        GameObject* icon = GameObject::createUI("MiniIcon");
        icon->getComponent<RectTransform>()->setSizeDelta({iconSide, iconSide});
        icon->addComponent<Image>();
        if (slot) {
            GameObject* next = GameObject::createUI("NextIcon");
            next->transform().setParent(&icon->transform(), false);
            next->getComponent<RectTransform>()->setSizeDelta({iconSide, iconSide});
            // One width to the right, so a slide of one width to the left brings this picture
            // exactly to where the icon was.
            next->getComponent<RectTransform>()->setAnchoredPosition({iconSide, 0.0f});
            next->addComponent<Image>();
        }
        auto* script = icon->addComponent<MiniADdIcon_script>();
        // Set before the first frame, so the script starts up with the wanted mode.
        script->switchadicon = rotates;
        rt.stepFrames(1);
        return script;
    }

    static bool shows(MiniADdIcon_script* icon) {
        const auto* image = icon->gameObject().getComponent<Image>();
        return image->enabled() && image->sprite() && image->sprite()->texture()->width() == 8;
    }
    static Color colourOf(const std::string& package) { return package == rally ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}; }
    static Color colourShown(MiniADdIcon_script* icon) {
        return icon->gameObject().getComponent<Image>()->sprite()->texture()->getPixel(4, 4);
    }
    static float x(MiniADdIcon_script* icon) {
        return icon->gameObject().getComponent<RectTransform>()->anchoredPosition().x;
    }

    // Steps frames a millisecond of real time apart (the clock waits while a download runs) until `done`.
    static bool stepUntil(TestRuntime& rt, const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static std::string cacheFile(const TestRuntime& rt, const std::string& package) {
        return rt.dataDir() + "/data/" + package + ".png";
    }

    LoopbackServer server;
    // Guards `requests`, which the server's handler writes while the test thread reads.
    std::mutex mutex;
    std::map<std::string, int> requests;
};

}  // namespace

TEST_F(PromoIconTest, WithASingleGameThePickDrawsThirteenTimesThenTakesItAgainAndKeepsSlidingToIt) {
    TestRuntime rt;
    auto* icon = makeIcon(rt, {address(rally)}, true);
    ASSERT_TRUE(icon->checkurl);
    ASSERT_EQ(icon->tempaddpackage, rally);

    // The same seed is used twice: once for the pick, once for thirteen draws by hand. The next
    // random value agrees only if both moved the generator equally far.
    Random::initState(7);
    icon->ManageswitchController();
    const float next = Random::value();
    Random::initState(7);
    for (int draw = 0; draw < 13; ++draw) Random::range(0, 1);
    EXPECT_FLOAT_EQ(Random::value(), next) << "the pick drew other than 13 times";
    EXPECT_EQ(icon->switchtempaddpackage, rally);
    EXPECT_EQ(icon->recursivecalls, 0);
    ASSERT_TRUE(stepUntil(rt, [&] { return icon->isNicon; }));

    // Each showing: 2 s, then the 0.55 s slide over to the same game's picture.
    std::vector<float> slides;
    // `startTime` stays the same through all frames of one slide, so comparing it with `last`
    // records each slide once.
    for (float last = -1.0f; Time::realtimeSinceStartup() < 14.0f;) {
        rt.stepFrames(1);
        if (icon->checktransition && icon->startTime != last) slides.push_back(last = icon->startTime);
    }
    // With starts near 4, 6.55, 9.1 and 11.65 s, four slides fit in the 14 s; a fifth would begin
    // at about 14.2 s.
    ASSERT_GE(slides.size(), 4u);
    EXPECT_NEAR(slides[0], 4.0f, 0.1f);
    for (std::size_t i = 1; i < slides.size(); ++i) EXPECT_NEAR(slides[i] - slides[i - 1], 2.55f, 0.05f);
    EXPECT_EQ(icon->tempaddpackage, rally);
    // Each slide shows the same game again, yet the picture is fetched just once.
    EXPECT_EQ(requestsFor(rally), 1);
}

TEST_F(PromoIconTest, TheSlideMovesOneWidthLeftAtTwoHundredUnitsARealSecondAndBringsTheNextGame) {
    TestRuntime rt;
    // Game time stands still for the whole test, so the waits and the slide can only advance on
    // real time.
    Time::setTimeScale(0.0f);
    auto* icon = makeIcon(rt, {address(rally), address(trials)}, true);
    // Either game may be picked first, so the expected second one is worked out from it.
    const std::string first = icon->tempaddpackage, second = first == rally ? trials : rally;
    ASSERT_TRUE(stepUntil(rt, [&] { return icon->checktransition; }));
    EXPECT_NEAR(icon->startTime, 4.0f, 0.1f);
    EXPECT_EQ(icon->switchtempaddpackage, second);
    EXPECT_TRUE(icon->child->getComponent<Image>()->enabled());

    const float start = icon->startTime;
    // Half of 0.55 s is 0.275 s. The time already gone since the slide began is taken off, because
    // `stepUntil` may return a little after the start.
    rt.stepSeconds(start + 0.275 - Time::realtimeSinceStartup());
    // Uses the clock as it now stands, since whole frames may not land exactly on 0.275 s. The
    // ideal value is 0.275 * 200 = 55, half the width.
    const float half = (Time::realtimeSinceStartup() - start) * 200.0f;
    EXPECT_NEAR(x(icon), -half, 0.5f);
    EXPECT_NEAR(half, iconSide / 2, 4.0f);

    // 0.275 + 0.3 = 0.575 s, just past the end of the slide.
    rt.stepSeconds(0.3);
    EXPECT_FALSE(icon->checktransition);
    // The icon is back at its own place, now with the second game's picture, and the slot is
    // hidden until the next slide.
    EXPECT_FLOAT_EQ(x(icon), 0.0f);
    EXPECT_EQ(icon->tempaddpackage, second);
    EXPECT_EQ(icon->miniicon_url, "market://details?id=" + second);
    EXPECT_EQ(colourShown(icon), colourOf(second));
    EXPECT_FALSE(icon->child->getComponent<Image>()->enabled());
}

TEST_F(PromoIconTest, AnIconIsDownloadedOnceInARunAndNeverAgainInALaterRun) {
    std::vector<std::uint8_t> stored;
    {
        // The inner block ends the first run; only the stored bytes and the server's counts go on
        // to the next.
        TestRuntime rt;
        auto* one = makeIcon(rt, {address(rally)}, false);
        auto* other = makeIcon(rt, {address(rally)}, false);
        ASSERT_TRUE(stepUntil(rt, [&] { return shows(one) && shows(other); }));
        auto* later = makeIcon(rt, {address(rally)}, false);
        ASSERT_TRUE(stepUntil(rt, [&] { return shows(later); }));
        EXPECT_EQ(requestsFor(rally), 1) << "two icons asking at once, and one after";
        stored = *PromoCache::read(cacheFile(rt, rally));
        EXPECT_EQ(stored, iconPng(rally));
        for (const auto& entry : std::filesystem::directory_iterator(rt.dataDir() + "/data"))
            EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos);
    }
    TestRuntime next;
    // Puts the saved bytes where the earlier run would have left them. The count staying at 1 then
    // shows that the icon came from this file.
    PromoCache::write(cacheFile(next, rally), stored);
    auto* icon = makeIcon(next, {address(rally)}, false);
    ASSERT_TRUE(stepUntil(next, [&] { return shows(icon); }));
    EXPECT_EQ(requestsFor(rally), 1);
    UrlOpener::install();
    icon->OnMiniaddicon();
    ASSERT_EQ(UrlOpener::openedUrls().size(), 1u);
    EXPECT_EQ(UrlOpener::openedUrls().back(), "market://details?id=" + rally);
}

TEST_F(PromoIconTest, AFailedDownloadOrARefusedNameHidesTheIconAndStoresNothing) {
    // The two fail at different points: "missing" reaches the server and gets a 404, while ".." is
    // refused as a cache name before any request goes out.
    for (const std::string& package : {std::string("missing"), std::string("..")}) {
        SCOPED_TRACE(package);
        TestRuntime rt;
        auto* icon = makeIcon(rt, {address(package)}, false);
        ASSERT_TRUE(stepUntil(rt, [&] { return !icon->gameObject().activeSelf(); }));
        EXPECT_TRUE(rt.log().contains("this run"));
        EXPECT_FALSE(std::filesystem::exists(rt.dataDir() + "/data/" + package + ".png"));
    }
    EXPECT_EQ(requestsFor(".."), 0);
}

TEST_F(PromoIconTest, TheCloseButtonHidesTheIconForElevenSecondsOfGameTime) {
    TestRuntime rt;
    auto* icon = makeIcon(rt, {address(rally)}, false);
    ASSERT_TRUE(stepUntil(rt, [&] { return shows(icon); }));
    icon->OnCrossbtn();
    // Measured in game time, and the loop below stops at 12 s, so an icon that stays hidden fails
    // the check and does not hang the test.
    const float closed = Time::time();
    EXPECT_FALSE(icon->gameObject().activeSelf());
    while (!icon->gameObject().activeSelf() && Time::time() - closed < 12.0f) rt.stepFrames(1);
    EXPECT_NEAR(Time::time() - closed, 11.0f, 0.02f);
    EXPECT_TRUE(stepUntil(rt, [&] { return shows(icon); })) << "it picks a game afresh";
}

TEST_F(PromoIconTest, WithoutHouseAdsOrASecondSlotTheIconNeverShowsOrRotates) {
    TestRuntime rt;
    GameObject* off = GameObject::createUI("Off");
    off->addComponent<Image>();
    off->addComponent<MiniADdIcon_script>();  // house ads are off by default
    rt.stepFrames(2);
    EXPECT_FALSE(off->activeSelf());

    // Asks for rotation but has no second slot, so the script itself has to turn `switchadicon`
    // off.
    auto* single = makeIcon(rt, {address(rally), address(trials)}, false, true);
    EXPECT_TRUE(stepUntil(rt, [&] { return shows(single); }));
    // Twice the 4 s or so after which a rotating icon starts its first slide.
    rt.stepSeconds(8.0);
    EXPECT_FALSE(single->switchadicon);
    EXPECT_FALSE(single->isNicon);
    // The pick is random, so the two counts are added: one game was fetched, whichever it was.
    EXPECT_EQ(requestsFor(rally) + requestsFor(trials), 1);
}
