// A player's rewards end to end, headless, through the shipped scenes: the panel flow from its consent
// screen to the daily reward, timed by the demo's time service (`stuntline-config serve --clock`) whose
// clock the test moves; and the framework's free-coins video on the sandbox networks.
#include "app/stuntline/ScreenButtons.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/TimeManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `stuntline-config serve` on a free loopback port, its /time read from a clock file the test rewrites.
class TimeService {
public:
    explicit TimeService(const std::string& now)
        : folder_(fs::temp_directory_path() / ("time-service-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_ / "served");
        setClock(now);
        std::vector<std::string> args{
            STUNTLINE_CONFIG_TOOL, "serve", (folder_ / "served").string(), "--port", "0", "--clock", clock().string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t out;
        posix_spawn_file_actions_init(&out);
        posix_spawn_file_actions_addopen(&out, 1, (folder_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&out, 2, (folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &out, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&out);
        // The banner names the port once the server listens.
        std::string banner;
        for (int i = 0; i < 500 && banner.find('\n') == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            banner = readAll(folder_ / "stdout");
        }
        const auto at = banner.find("http://127.0.0.1:");
        if (at != std::string::npos)
            url_ = "http://127.0.0.1:" + std::to_string(std::stoi(banner.substr(at + 17))) + "/time";
    }
    ~TimeService() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    const std::string& url() const { return url_; }
    void setClock(const std::string& now) const { std::ofstream(clock()) << now << '\n'; }

private:
    fs::path clock() const { return folder_ / "clock.txt"; }

    fs::path folder_;
    pid_t pid_ = 0;
    std::string url_;
};

// The shipped game on the headless clock, a 1280 x 720 screen and sandbox networks that always fill.
class Journey {
public:
    explicit Journey(const std::string& flow, const std::string& videoResult = "finished") : rt(options(videoResult)) {
        EXPECT_TRUE(rt.useProfile("assets/profiles/" + flow + ".yaml"));
        Screen::setResolution(1280, 720, true);
        // As the headless game does: a frame waits for the time service's answer, however busy the machine.
        rt.runtime().setHoldsClockForPendingWork(true);
    }

    // Steps until the condition holds, for at most `seconds` of simulated time.
    bool stepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (done()) return true;
            rt.stepSeconds(0.1);
        }
        return done();
    }
    bool showing(const std::string& name) const {
        const GameObject* o = GameObject::find(name);
        return o && o->activeInHierarchy();
    }
    // Taps the button as a player does, once it shows and the panels have settled.
    bool tap(const std::string& button) {
        if (!stepUntil([&] { return showing(button); })) return false;
        rt.stepSeconds(0.8);
        const bool tapped = ScreenButtons::tap(button);
        rt.stepFrames(2);
        return tapped;
    }
    bool inScene(const std::string& name, double seconds = 60.0) {
        return stepUntil([&] { return SceneManager::getActiveScene().name() == name; }, seconds);
    }
    std::string dailyLabel() const {
        const Text* label = rt.find<Text>("Canvas/DailyRewardPanel/TimeLabel");
        return label ? label->text() : "";
    }
    // Opens the panel menu again, as after a ride, and waits for its check against the time service.
    bool reopenMenuAndCheckTheTime() {
        rt.log().clear();
        SceneManager::loadScene("MainMenu");
        return stepUntil([&] { return rt.log().contains("==> Time check complete!"); });
    }

    TestRuntime rt;

private:
    static TestRuntime::Options options(const std::string& videoResult) {
        TestRuntime::Options o;
        o.adsProfile = "defaults: {fill: 1, latency: 0.2, show: 3, result: " + videoResult + "}";
        return o;
    }
};

}  // namespace

TEST(RewardsJourney, ConsentSplashMenuThenTheDailyRewardOnlyOnceTheServersClockHasPassedTheWait) {
    TimeService service("2026-12-25/10:00:00");
    ASSERT_FALSE(service.url().empty()) << "the time service did not start";
    Journey j("panel");
    TimeManager::defaultAddress = service.url();
    ASSERT_TRUE(SceneManager::loadScene(0));
    ASSERT_TRUE(j.inScene("Consent", 5.0));
    ASSERT_TRUE(j.tap("TickBox"));
    ASSERT_TRUE(j.tap("AcceptButton"));
    ASSERT_TRUE(j.inScene("Startup", 5.0));
    ASSERT_TRUE(j.inScene("MainMenu"));

    // A fresh install: the welcome, then the rate prompt, then the reward, ready without asking the server.
    ASSERT_TRUE(j.tap("WelcomeOk"));
    ASSERT_TRUE(j.tap("RateMeLater"));
    ASSERT_TRUE(j.stepUntil([&] { return j.showing("DailyClaim"); }));
    EXPECT_EQ(j.dailyLabel(), "Daily Reward is Ready");
    const int coins = PlayerProgress::TotalCoins.get();
    ASSERT_TRUE(j.tap("DailyClaim"));
    EXPECT_EQ(PlayerProgress::TotalCoins.get(), coins + 500);
    ASSERT_TRUE(j.stepUntil([&] { return PlayerPrefs::getString("_timer") == "10:00:00"; }))
        << "the wait starts at the server's time";
    EXPECT_EQ(PlayerPrefs::getInt("_date"), 20261225);
    EXPECT_EQ(j.dailyLabel(), "NOT READY");
    ASSERT_TRUE(j.tap("DailyOk"));
    EXPECT_FALSE(j.showing("DailyRewardPanel"));

    // The last second of the server's day: still waiting, whatever the device's clock says.
    service.setClock("2026-12-25/23:59:59");
    ASSERT_TRUE(j.reopenMenuAndCheckTheTime());
    EXPECT_FALSE(j.showing("WelcomePanel"));
    EXPECT_FALSE(j.showing("RateMePanel"));
    EXPECT_TRUE(j.showing("DailyRewardPanel"));
    EXPECT_EQ(j.dailyLabel(), "NOT READY");
    EXPECT_FALSE(j.showing("DailyClaim"));
    EXPECT_TRUE(j.showing("DailyOk"));

    // The server's next day: claimable again, once.
    service.setClock("2026-12-26/00:00:01");
    ASSERT_TRUE(j.reopenMenuAndCheckTheTime());
    EXPECT_EQ(j.dailyLabel(), "Daily Reward is Ready");
    ASSERT_TRUE(j.tap("DailyClaim"));
    EXPECT_EQ(PlayerProgress::TotalCoins.get(), coins + 1000);
    ASSERT_TRUE(j.stepUntil([&] { return PlayerPrefs::getString("_timer") == "00:00:01"; }));
    EXPECT_EQ(PlayerPrefs::getInt("_date"), 20261226);
    EXPECT_FALSE(j.showing("DailyClaim"));
}

// The framework flow from its splash: the free-coins screen offers the loaded video; a finished one pays
// 1000 once, a skipped one nothing.
TEST(RewardsJourney, AFreeCoinsVideoThatFinishesPaysOnceAndOneThatIsSkippedPaysNothing) {
    for (const std::string result : {"finished", "skipped"}) {
        Journey j("framework", result);
        ASSERT_TRUE(SceneManager::loadScene(1));
        ASSERT_TRUE(j.inScene("MainMenu")) << result;
        ASSERT_TRUE(j.stepUntil([] {
            return AdsMainManagerController::instance && AdsMainManagerController::instance->isRewardedVideoReady();
        })) << result;
        ASSERT_TRUE(j.tap("FreeCoins")) << result;
        ASSERT_TRUE(j.tap("Watch")) << result << ": the screen offers the loaded video";
        EXPECT_FALSE(j.rt.ads().showing().empty()) << result;
        ASSERT_TRUE(j.stepUntil([&] { return j.rt.ads().showing().empty(); })) << result;
        j.rt.stepSeconds(5.0);
        EXPECT_EQ(PlayerProgress::TotalCurrency.get(), result == "finished" ? 1000 : 0) << result;
    }
}
