// The start-up splash scene end to end: shipped, account and online documents from a loopback server, the
// start-up ads step, the promo icons and the hand-over to build index 4, with and without a connection.
#include "engine/anim/Animator.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/ads/AdSandbox.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/android/AndroidDialog.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

using namespace ZemAdSdk;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> words{"Tuning the engine", "Checking the tyres", "Clearing the ramp"};

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string encrypted(const std::string& plain) { return StringCipher::Encrypt(plain, AGameUtils::Cipher_Passwords); }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StartupSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get("/probe", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.routes().Get("/account.xml", [this](const httplib::Request&, httplib::Response& res) {
            count("/account.xml");
            res.set_content(bodyOr(accountBody, encrypted(accountDocument().xml())), "text/plain");
        });
        server.routes().Get("/online.xml", [this](const httplib::Request&, httplib::Response& res) {
            count("/online.xml");
            // Later than the probe, so the start-up ad knows the connection works.
            server.pause(100);
            res.set_content(bodyOr(onlineBody, encrypted(ConfigDocument::complete("online-").xml())), "text/plain");
        });
        server.routes().Get(R"(/icons/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            count(req.path);
            res.set_content("icon " + std::string(req.matches[1]), "image/png");
        });
        server.start();

        streaming = rt.dataDir() + "/streaming";
        fs::create_directories(streaming);
        Application::settings().streamingAssetsPath = streaming;
        // The scene's GameId component stores "stuntline", the prefix of every file the splash reads.
        writeFile(streaming / "stuntlineUserDetails.xml", encrypted(localDocument().xml()));
        writeFile(streaming / "stuntlineLoadText.txt", encrypted(words[0] + "\n" + words[1] + "\n" + words[2]));
        writeFile(streaming / "LoadText.txt", encrypted(words[0]));
        writeFile(streaming / "stuntlineDisclaimer.png",
                  readFile(TestRuntime::sourcePath("assets/StreamingAssets/stuntlineDisclaimer.png")));
        Corvaniclocal::probeAddress = server.url("/probe");
    }

    ConfigDocument localDocument() const {
        return ConfigDocument::complete("local-")
            .set("AUR", server.url("/account.xml"))
            .set("UR", server.url("/online.xml"));
    }

    ConfigDocument accountDocument() const {
        ConfigDocument d = ConfigDocument::complete("account-").set("BackFillEnabled", "true");
        for (char c = 'A'; c <= 'J'; ++c)
            d.set(std::string("Package") + c, server.url(std::string("/icons/com.promo.") + char(c + 32) + ".png"));
        return d;
    }

    // What a test put in place of a served document, or the document.
    std::string bodyOr(const std::string& replaced, const std::string& document) {
        const std::lock_guard lock(hitsMutex);
        return replaced.empty() ? document : replaced;
    }

    void serve(std::string& body, std::string text) {
        const std::lock_guard lock(hitsMutex);
        body = std::move(text);
    }

    void count(const std::string& path) {
        const std::lock_guard lock(hitsMutex);
        ++hits[path];
    }

    int hitsOf(const std::string& path) {
        const std::lock_guard lock(hitsMutex);
        return hits[path];
    }

    // Consent placeholder, the splash, the two empty house-ad scenes and the scene after the splash.
    void startSplash() {
        BuildProfile profile{"startup-test", {}};
        profile.scenes = {{"Consent", TestRuntime::sourcePath("assets/scenes/startup/Consent.yaml")},
                          {"Startup", TestRuntime::sourcePath("assets/scenes/startup/Startup.yaml")},
                          {"GifHouseAd", TestRuntime::sourcePath("assets/scenes/houseads/GifHouseAd.yaml")},
                          {"FullHouseAd", TestRuntime::sourcePath("assets/scenes/houseads/FullScreenHouseAd.yaml")},
                          {"AfterSplash", TestRuntime::sourcePath("tests/game/ads/config/fixtures/AfterSplash.yaml")}};
        rt.runtime().scenes().setProfile(std::move(profile));
        ASSERT_TRUE(SceneManager::loadScene(1));
        rt.stepFrames(1);
    }

    bool logged(const std::string& text) {
        const auto& lines = rt.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }

    // Steps frames, a little real time apart so loopback answers arrive, until `text` is logged; the game
    // time then, or a negative value when `seconds` of game time pass first.
    float stepUntilLogged(const std::string& text, float seconds = 40.0f) {
        const float until = Time::time() + seconds;
        while (!logged(text)) {
            if (Time::time() > until) return -1.0f;
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return Time::time();
    }

    static int eventsNamed(const std::string& name) {
        const auto& events = AnalyticsRecorder::events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }

    float barSpeed() const { return rt.find<Animator>("Canvas/LoadingBar")->getFloat("Barspeed"); }

    // The server's threads count into these, so they outlive it.
    std::mutex hitsMutex;
    std::map<std::string, int> hits;
    std::string accountBody, onlineBody;
    LoopbackServer server;
    TestRuntime rt;
    fs::path streaming;
};

}  // namespace

TEST_F(StartupSceneTest, WithAConnectionTheOnlineDocumentWinsTheIconsAreCachedAndTheSplashLastsItsTime) {
    const fs::path cached = rt.dataDir() + "/data/com.promo.b.png";
    fs::create_directories(cached.parent_path());
    writeFile(cached, "cached icon");
    startSplash();
    EXPECT_FLOAT_EQ(barSpeed(), 0.2f);

    ASSERT_GE(stepUntilLogged("G", 10.0f), 0.0f);
    EXPECT_TRUE(logged("localadscomplete"));
    EXPECT_TRUE(logged("Acount type complete"));
    EXPECT_TRUE(logged("Globalxml type complete"));
    EXPECT_EQ(hitsOf("/account.xml"), 1);
    EXPECT_EQ(hitsOf("/online.xml"), 1);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Global);
    EXPECT_EQ(AdIDs::AdmobBannerID, "online-AdmobBanner");
    EXPECT_EQ(CorvaneAds::arlist.size(), 10u);

    // The start-up ads step: ad managers that outlive the splash, their pre-loads, the splash interstitial
    // and, a second later, the native ad in place of the disclaimer.
    ASSERT_TRUE(AdsMainManagerController::instance);
    const AdCallRecorder& calls = AdSandbox::current()->recorder();
    for (const auto& [network, format, call] : {std::tuple{AdNetwork::AdMob, AdFormat::Interstitial, AdCallKind::Load},
                                                {AdNetwork::Facebook, AdFormat::Interstitial, AdCallKind::Load},
                                                {AdNetwork::Chartboost, AdFormat::Interstitial, AdCallKind::Cache},
                                                {AdNetwork::StartApp, AdFormat::Interstitial, AdCallKind::Load},
                                                {AdNetwork::IronSource, AdFormat::Interstitial, AdCallKind::Load},
                                                {AdNetwork::AppLovin, AdFormat::Interstitial, AdCallKind::Preload}})
        EXPECT_GE(calls.count(network, format, call), 1) << adNetworkName(network) << " " << adCallName(call);
    EXPECT_TRUE(logged("startApp ============================="));
    EXPECT_TRUE(logged("ShowStartApp*****************"));
    EXPECT_EQ(PlayerPrefs::getString("StartAppID"), "online-StartApp");
    ASSERT_GE(stepUntilLogged("loading Native called . . . . . . . . ."), 0.0f);
    EXPECT_TRUE(rt.object("Canvas/FBNativeMedium")->activeSelf());
    EXPECT_FALSE(rt.object("Canvas/Disclaimer")->activeSelf());

    ASSERT_GE(stepUntilLogged("nextscene"), 0.0f);
    EXPECT_FLOAT_EQ(barSpeed(), 30.0f);
    for (char c = 'a'; c <= 'j'; ++c) {
        const std::string name = std::string("com.promo.") + c;
        ASSERT_TRUE(fs::exists(rt.dataDir() + "/data/" + name + ".png")) << name;
        EXPECT_EQ(hitsOf("/icons/" + name + ".png"), c == 'b' ? 0 : 1) << name;
    }
    EXPECT_EQ(readFile(cached), "cached icon");
    EXPECT_EQ(readFile(rt.dataDir() + "/data/com.promo.c.png"), "icon com.promo.c.png");

    const float handOver = stepUntilLogged("loadnextscene");
    EXPECT_NEAR(handOver, 26.0f, 0.1f);
    rt.stepFrames(2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "AfterSplash");
    EXPECT_TRUE(AdsMainManagerController::instance);
    // Reached by "G" and by the timer, the step still ran once.
    EXPECT_EQ(eventsNamed("Consent Check"), 1);
    EXPECT_EQ(eventsNamed("OnlineGame XML Available"), 1);
}

// A served document can name anything as a promo icon. Local files (a FIFO would stall the frame for good, any
// readable file would be copied into the cache) and names no file system takes are skipped, each with one line,
// and the icons after them still come.
TEST_F(StartupSceneTest, PromoIconsFromLocalFilesOrWithUnusableNamesAreSkippedOneByOne) {
    rt.runtime().setHoldsClockForPendingWork(true);
    const fs::path outside = rt.dataDir() + "/outside";
    fs::create_directories(outside);
    const std::string fifo = (outside / "com.fifo.png").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string secret = (outside / "com.secret.png").string();
    writeFile(secret, "private bytes");
    const std::string longName = std::string(300, 'n');
    ConfigDocument account = accountDocument();
    account.set("PackageA", "file://" + fifo).set("PackageB", secret);
    account.set("PackageC", server.url("/icons/" + longName + ".png"));
    serve(accountBody, encrypted(account.xml()));
    startSplash();

    ASSERT_GE(stepUntilLogged("G", 10.0f), 0.0f);
    ASSERT_EQ(CorvaneAds::arlist.size(), 10u);
    const std::string lastIcon = rt.dataDir() + "/data/com.promo.j.png";
    for (int frame = 0; frame < 60 && !fs::exists(lastIcon); ++frame) rt.stepFrames(1);
    EXPECT_TRUE(fs::exists(lastIcon));
    for (char c = 'd'; c <= 'j'; ++c) EXPECT_EQ(hitsOf(std::string("/icons/com.promo.") + c + ".png"), 1) << c;
    EXPECT_FALSE(fs::exists(rt.dataDir() + "/data/com.fifo.png"));
    EXPECT_FALSE(fs::exists(rt.dataDir() + "/data/com.secret.png"));
    EXPECT_EQ(hitsOf("/icons/" + longName + ".png"), 0);
    for (const std::string& address : {"file://" + fifo, secret, server.url("/icons/" + longName + ".png")}) {
        const auto& lines = rt.log().lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const auto& l) { return l.text.find(address) != std::string::npos; }),
                  1)
            << address;
    }
    EXPECT_FALSE(logged("Internet not connected-- couldnot find icon"));
}

// Both platforms: Android reads the game-specific files by bare path, other platforms through file:// addresses.
class StartupScenePlatformTest : public StartupSceneTest, public ::testing::WithParamInterface<RuntimePlatform> {};

INSTANTIATE_TEST_SUITE_P(Platforms, StartupScenePlatformTest,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::Desktop), [](const auto& info) {
                             return info.param == RuntimePlatform::Android ? "Android" : "Desktop";
                         });

TEST_P(StartupScenePlatformTest, TheSplashShowsTheDisclaimerAndRotatesTheLoadingWords) {
    Application::settings().platform = GetParam();
    startSplash();
    const auto* disclaimer = rt.find<Image>("Canvas/Disclaimer");
    ASSERT_GE(stepUntilLogged("G", 10.0f), 0.0f);
    ASSERT_TRUE(disclaimer->sprite());
    EXPECT_TRUE(disclaimer->enabled());
    EXPECT_TRUE(disclaimer->gameObject().activeSelf());
    EXPECT_EQ(disclaimer->sprite()->texture()->width(), 512);
    EXPECT_EQ(disclaimer->sprite()->texture()->height(), 256);
    EXPECT_FLOAT_EQ(disclaimer->sprite()->pixelsPerUnit(), 128.0f);

    // Android has the game's three words; elsewhere the file without the game id has one.
    const std::size_t available = GetParam() == RuntimePlatform::Android ? words.size() : 1;
    const auto* loadingText = rt.find<Text>("Canvas/LoadingText");
    std::set<std::string> shown;
    // A new word every 2 s until the splash ends at 25 s.
    while (Time::time() < 23.0f) {
        rt.stepSeconds(2.0);
        shown.insert(loadingText->text());
    }
    for (const std::string& text : shown) {
        ASSERT_GT(text.size(), 3u);
        EXPECT_EQ(text.substr(text.size() - 3), "...");
        EXPECT_NE(std::find(words.begin(), words.begin() + available, text.substr(0, text.size() - 3)),
                  words.begin() + available)
            << text;
    }
    // The words are drawn at random: eleven draws all but surely show more than one of three.
    if (available == 1)
        EXPECT_EQ(shown.size(), 1u);
    else
        EXPECT_GE(shown.size(), 2u);
}

TEST_F(StartupSceneTest, TheNativePopupStopsTheClockUntilItCloses) {
    serve(onlineBody, encrypted(ConfigDocument::complete("online-").set("AD_NativePopup", "true").xml()));
    startSplash();
    ASSERT_GE(stepUntilLogged(" native true", 10.0f), 0.0f);
    auto* dialog = rt.find<AndroidDialog>(AndroidDialog::objectName);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(rt.object("Canvas/NativePopup")->activeSelf());
    EXPECT_FALSE(logged("startApp in else ============================="));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    rt.stepSeconds(40.0);
    EXPECT_FALSE(logged("nextscene"));

    const float closed = Time::time();
    dialog->answer(AndroidDialog::negative);
    EXPECT_NEAR(stepUntilLogged("loadnextscene"), 26.0f, 0.1f);
    EXPECT_LT(closed, 25.0f);
    EXPECT_TRUE(logged("Cancel button pressed"));
    EXPECT_FALSE(rt.object("Canvas/NativePopup")->activeSelf());
}

// A fetched account document that does not decrypt leaves the counter at 2 and the kind as it was: the
// account phase waits for the timer, which runs the start-up ads step.
TEST_F(StartupSceneTest, AnAccountDocumentThatDoesNotDecryptLeavesTheSplashToTheTimer) {
    serve(accountBody, "not a document");
    startSplash();
    EXPECT_NEAR(stepUntilLogged("loadnextscene"), 26.0f, 0.1f);
    EXPECT_EQ(hitsOf("/account.xml"), 1);
    EXPECT_EQ(hitsOf("/online.xml"), 0);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 2);
    EXPECT_FALSE(logged("L"));
    EXPECT_FALSE(logged("G"));
    EXPECT_EQ(eventsNamed("Consent Check"), 1);
}

TEST_F(StartupSceneTest, WithoutAConnectionTheAccountPhaseEndsAtOnceAndTheSplashLeavesThreeSecondsLater) {
    Application::settings().reachability = NetworkReachability::NotReachable;
    Corvaniclocal::probeAddress = "http://127.0.0.1:9/";
    startSplash();

    const float ended = stepUntilLogged("L", 5.0f);
    ASSERT_GE(ended, 0.0f);
    EXPECT_TRUE(logged("ZEM SDK::Internet not Available. Dont Expect any ads."));
    EXPECT_FLOAT_EQ(barSpeed(), 10.0f);
    EXPECT_FALSE(rt.object("Canvas/HomeAdPanel")->activeSelf());
    EXPECT_EQ(eventsNamed("Consent Check"), 1);
    EXPECT_FALSE(logged("startApp in else ============================="));

    EXPECT_NEAR(stepUntilLogged("loadnextscene") - ended, 3.0f, 0.05f);
    rt.stepFrames(2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "AfterSplash");
    EXPECT_EQ(hitsOf("/account.xml") + hitsOf("/online.xml"), 0);
    EXPECT_FALSE(logged("nextscene"));
}

// Android reads the document in a routine, so the start goes on and the start-up ads step runs at the timer;
// elsewhere the failed read ends the start and the step never opens.
TEST_P(StartupScenePlatformTest, AMissingShippedDocumentFetchesNothingAndLeavesByTheTimer) {
    const bool android = GetParam() == RuntimePlatform::Android;
    Application::settings().platform = GetParam();
    fs::remove(streaming / "stuntlineUserDetails.xml");
    startSplash();
    EXPECT_NEAR(stepUntilLogged("loadnextscene"), 26.0f, 0.1f);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Local);
    EXPECT_EQ(hitsOf("/account.xml") + hitsOf("/online.xml"), 0);
    EXPECT_EQ(logged("filenotfound"), android);
    EXPECT_EQ(eventsNamed("Consent Check"), android ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(AdsMainManagerController::instance), android);
    rt.stepFrames(2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "AfterSplash");
}

// Both flows start the splash at build index 1; the panel flow's first scene stands in for the consent screen.
TEST(StartupSceneProfiles, EveryProfileHasTheSplashAtIndexOne) {
    for (const char* name : {"panel", "framework"}) {
        TestRuntime rt;
        Corvaniclocal::probeAddress = "http://127.0.0.1:9/";  // nothing leaves the machine
        ASSERT_TRUE(rt.useProfile(std::string("assets/profiles/") + name + ".yaml")) << name;
        ASSERT_TRUE(SceneManager::loadScene(1)) << name;
        rt.stepFrames(1);
        EXPECT_EQ(SceneManager::getActiveScene().name(), "Startup") << name;
        EXPECT_TRUE(rt.find<Corvaniclocal>("Main Camera")) << name;
    }
    TestRuntime rt;
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    ASSERT_TRUE(SceneManager::loadScene(0));
    rt.stepFrames(1);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Consent");
}
