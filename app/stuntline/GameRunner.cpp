#include "app/stuntline/GameRunner.h"

#include "app/stuntline/AdCloser.h"
#include "app/stuntline/Autopilot.h"
#include "app/stuntline/BackKey.h"
#include "app/stuntline/ButtonMap.h"
#include "app/stuntline/FocusPause.h"
#include "app/stuntline/MenuAutopilot.h"
#include "app/stuntline/MenuRideLog.h"
#include "app/stuntline/MenuRideSelection.h"
#include "app/stuntline/MotorcycleAutopilot.h"
#include "app/stuntline/RideLog.h"
#include "app/stuntline/RunReport.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BuildProfileReader.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/progress/GameMenuManager.h"
#include "game/rewards/TimeManager.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/ads/AdSandbox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

constexpr double defaultHeadlessSeconds = 12.0;
// An autopilot run stops this long after its first ride ends.
constexpr double afterRideSeconds = 2.0;
// A headless autopilot run with no limit of its own stops here even if the ride never ends.
constexpr double longestAutoplaySeconds = 1800.0;
constexpr double defaultScreenshotEvery = 1.0;
// The demo ride writes a picture this often.
constexpr double demoScreenshotEvery = 5.0;

std::string assetsFolder() {
    if (const char* env = std::getenv("STUNTLINE_ASSETS"); env && *env) return env;
#ifdef STUNTLINE_ASSETS_DIR
    return STUNTLINE_ASSETS_DIR;
#else
    return "assets";
#endif
}

LogLevel parseLevel(const std::string& level) {
    if (level == "error") return LogLevel::Error;
    if (level == "warning") return LogLevel::Warning;
    return LogLevel::Info;
}

// "Consent, Startup, MainMenu, +GifHouseAd, scene1": the scenes in the order they opened, "+" on those
// opened over another.
std::string sceneList(const nlohmann::json& scenes) {
    std::string list;
    for (const auto& scene : scenes)
        list += (list.empty() ? "" : ", ") + std::string(scene.value("additive", false) ? "+" : "") +
                scene["name"].get<std::string>();
    return list.empty() ? "none" : list;
}

std::string rideLine(const nlohmann::json& ride) {
    char line[256];
    std::string where = ride["scene"].get<std::string>();
    if (ride.contains("level"))
        where += " (mode " + std::to_string(ride["mode"].get<int>()) + ", level " +
                 std::to_string(ride["level"].get<int>()) + ")";
    std::snprintf(line, sizeof line, "ride in %s: %s after %.2f s, score %.0f, %d coins, %d respawns", where.c_str(),
                  ride["outcome"].get<std::string>().c_str(), ride["race_time"].get<double>(),
                  ride["race_score"].get<double>(), ride["earned_currency"].get<int>(), ride["respawns"].get<int>());
    return line;
}

// "admob interstitial, admob banner x2": each network's format once, in the order first shown.
std::string adList(const nlohmann::json& ads) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& ad : ads) {
        const std::string kind = ad["network"].get<std::string>() + " " + ad["format"].get<std::string>();
        const auto it = std::ranges::find(counts, kind, &std::pair<std::string, int>::first);
        if (it == counts.end())
            counts.emplace_back(kind, 1);
        else
            ++it->second;
    }
    std::string list;
    for (const auto& [kind, count] : counts)
        list += (list.empty() ? "" : ", ") + kind + (count > 1 ? " x" + std::to_string(count) : "");
    return list.empty() ? "none" : list;
}

// A video driver asked of SDL by name (SDL_VIDEODRIVER=offscreen among them) is a display too.
bool displayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

}  // namespace

GameRunner::GameRunner(RunOptions options) : options_(std::move(options)) {}

GameRunner::~GameRunner() {
    report_.reset();
    menuRides_.reset();
    rides_.reset();
    runtime_.reset();
}

int GameRunner::run() {
    if (const int failed = start()) return failed;
    play();
    return end();
}

int GameRunner::start() {
    std::string error;
    if (!readAdsProfile(error)) {
        std::cerr << "stuntline: " << error << "\n";
        return 2;
    }
    if (!configure(error) || !startScene(error)) {
        std::cerr << "stuntline: " << error << "\n";
        return 1;
    }
    noteIgnoredOptions();
    return 0;
}

void GameRunner::play() {
    while (!shouldStop()) frame();
}

int GameRunner::end() {
    std::string error;
    finish();
    const std::string failure = failure_.empty() ? gaveUp_ : failure_;
    report_->setFailure(failure);
    if (!options_.reportFile.empty() && !report_->write(options_.reportFile, error)) {
        std::cerr << "stuntline: " << error << "\n";
        return 1;
    }
    if (options_.reportFile != "-") printSummary();
    if (failure.empty()) return 0;
    std::cerr << "stuntline: the autopilot gave up: " << failure << "\n";
    return 1;
}

// A bad profile stops the game before it starts: the networks would not behave as the operator meant.
bool GameRunner::readAdsProfile(std::string& error) {
    adsProfile_ = SandboxProfile::builtIn();
    if (!options_.adsSandbox.empty() && !SandboxProfile::readFile(options_.adsSandbox, adsProfile_, error))
        return false;
    if (options_.seedGiven) adsProfile_.seed = options_.seed;
    return true;
}

bool GameRunner::configure(std::string& error) {
    Debug::setConsoleLevel(parseLevel(options_.logLevel));
    // timeout, CI and Ctrl-C end the run through the same door as the back key: report and preferences kept.
    Application::quitOnSignals();
    // Without a display there is no window to open: the run goes on headless.
    windowed_ = !options_.headless && displayPresent();
    Application::Settings settings;
    settings.dataPath = assetsFolder();
    settings.streamingAssetsPath = settings.dataPath + "/StreamingAssets";
    settings.persistentDataPath =
        options_.dataDir.empty() ? Application::defaultPersistentDataPath() : options_.dataDir;
    settings.platform = options_.platform == "desktop" ? RuntimePlatform::Desktop : RuntimePlatform::Android;
    Application::configure(settings);
    Random::initState(options_.seed);
    chooseDefaultJob();

    // Headless runs step a fixed clock, so they are repeatable and as fast as the machine allows.
    std::unique_ptr<Clock> clock;
    if (windowed_)
        clock = std::make_unique<WallClock>();
    else
        clock = std::make_unique<FixedStepClock>(1.0 / options_.fps);
    runtime_ = std::make_unique<Runtime>(std::move(clock));
    // Without it the fixed clock would pass the splash before a loopback answer arrives.
    runtime_->setHoldsClockForPendingWork(!windowed_);
    SceneReader::install(runtime_->scenes());
    if (options_.autoplay)
        runtime_->scenes().loadFailed.subscribe(this, [this](const std::string&, const std::string& message) {
            if (failure_.empty()) failure_ = message;
        });
    rides_ = std::make_unique<RideLog>(runtime_->scenes());
    report_ = std::make_unique<RunReport>(runtime_->scenes(), *rides_);
    menuRides_ = std::make_unique<MenuRideLog>();
    report_->setMenuRides(menuRides_.get());
    installModules();
    if (!options_.timeService.empty()) TimeManager::defaultAddress = options_.timeService;
    if (options_.splashSeconds) Corvaniclocal::splashSeconds = static_cast<float>(*options_.splashSeconds);
    report_->setAds(&runtime_->module<AdSandbox>().recorder());
    if (!options_.inputFile.empty() && !runtime_->module<InputSystem>().loadScript(options_.inputFile)) {
        error = "cannot use the input file " + options_.inputFile;
        return false;
    }
    if (!options_.recordFile.empty() && !runtime_->module<InputSystem>().recordTo(options_.recordFile)) {
        error = "cannot write the input recording " + options_.recordFile;
        return false;
    }
    if (!options_.frameTimesFile.empty()) {
        frameTimes_.open(options_.frameTimesFile);
        if (!frameTimes_) {
            error = "cannot write the frame times to " + options_.frameTimesFile;
            return false;
        }
    }
    return useProfile(error);
}

// With no flow asked for, the panel flow. A run that names no scene, script or autopilot starts at build
// index 0 and is a player's: in the window, or without one the demo, where the autopilot plays to a finished
// ride and leaves screenshots in the data folder.
void GameRunner::chooseDefaultJob() {
    if (options_.flow.empty()) options_.flow = "panel";
    if (!options_.scene.empty() || !options_.inputFile.empty() || options_.autoplay) return;
    // A player's terminal shows warnings and the closing summary; the log would bury them.
    if (options_.logLevel.empty()) Debug::setConsoleLevel(LogLevel::Warning);
    if (windowed_) return;
    options_.autoplay = true;
    if (!options_.screenshotDir.empty()) return;
    options_.screenshotDir = Application::persistentDataPath() + "/screenshots";
    if (options_.screenshotEvery <= 0.0) options_.screenshotEvery = demoScreenshotEvery;
}

std::string GameRunner::screenshotFolder() const {
    if (options_.screenshotDir.empty()) return "";
    return std::filesystem::absolute(options_.screenshotDir).lexically_normal().string();
}

// Input samples first and the autopilot decides before the UI sees the frame's pointer.
void GameRunner::installModules() {
    InputSystem::Settings input;
    input.deviceEvents = windowed_;
    runtime_->addModule(std::make_unique<InputSystem>(input));
    if (options_.autoplay) {
        // Each flow has its own bike: the other flow's pilot would only search every frame for one.
        if (options_.flow == "panel")
            menuPilot_ = &MotorcycleAutopilot::install(*runtime_);
        else
            autopilot_ = &Autopilot::install(*runtime_);
        menuAutopilot_ = &MenuAutopilot::install(*runtime_, MenuAutopilot::Choice::from(options_));
        if (windowed_) runtime_->addModule(std::make_unique<AdCloser>());
    }
    AdSandbox::Settings ads;
    ads.autoClose = !windowed_;  // a player closes the ads of a window
    runtime_->addModule(std::make_unique<AdSandbox>(adsProfile_, ads));
    runtime_->addModule(std::make_unique<BackKey>());
    runtime_->addModule(std::make_unique<FocusPause>());
    runtime_->addModule(std::make_unique<EventSystem>());
    if (!options_.buttonsFile.empty()) runtime_->addModule(std::make_unique<ButtonMap>(options_.buttonsFile));
    AudioSystem::Settings audio;
    audio.device = windowed_;
    runtime_->addModule(std::make_unique<AudioSystem>(audio));

    RenderSystem::Settings render;
    if (windowed_)
        render.backend = RenderBackend::Window;
    else if (!options_.screenshotDir.empty())
        render.backend = RenderBackend::Offscreen;
    render.vsync = windowed_;
    render.icon = "textures/icon.png";
    render.screenshotFolder = screenshotFolder();
    if (!render.screenshotFolder.empty())
        render.screenshotEverySeconds =
            options_.screenshotEvery > 0.0 ? options_.screenshotEvery : defaultScreenshotEvery;
    runtime_->addModule(std::make_unique<RenderSystem>(render));
    // The game draws into a desktop window or a frame of the size asked for, never a phone's own full
    // screen: the size stays what the player or the command line gave it.
    Screen::setResolution(Screen::width(), Screen::height(), false);
    runtime_->addModule(std::make_unique<PhysicsWorld>());
    WebRequestSettings web;
    web.trustedAuthorities = options_.caFile;
    runtime_->addModule(std::make_unique<WebRequests>(web));
    runtime_->addModule(std::make_unique<PrefabLibrary>());
}

bool GameRunner::useProfile(std::string& error) {
    const std::string profilePath = AssetPath::resolve("profiles/" + profileName() + ".yaml");
    if (!std::filesystem::exists(profilePath)) {
        error = "the " + profileName() + " flow has no build profile (" + profilePath + " is missing)";
        return false;
    }
    BuildProfile profile;
    if (!BuildProfileReader::read(profilePath, profile, error)) return false;
    runtime_->scenes().setProfile(std::move(profile));
    return true;
}

std::string GameRunner::profileName() const { return options_.flow; }

bool GameRunner::startScene(std::string& error) {
    Scenes& scenes = runtime_->scenes();
    MenuRideSelection::apply(options_);
    const std::string& scene = options_.scene;
    const bool isIndex = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
    const bool loaded = scene.empty() ? scenes.loadScene(0)
                        : isIndex     ? scenes.loadScene(std::stoi(scene))
                                      : scenes.loadScene(scene);
    if (!loaded) error = "cannot start the scene '" + (scene.empty() ? std::string("0") : scene) + "' (see the log)";
    return loaded;
}

void GameRunner::frame() {
    const auto started = std::chrono::steady_clock::now();
    runtime_->step();
    ++framesRun_;
    if (frameTimes_.is_open())
        frameTimes_ << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count()
                    << '\n';
    noteGiveUps();
    rides_->refresh();
    menuRides_->refresh();
    if (!options_.untilScene.empty()) {
        const Scene& scene = SceneManager::getActiveScene();
        reachedUntilScene_ = reachedUntilScene_ || scene.name() == options_.untilScene ||
                             std::to_string(scene.buildIndex()) == options_.untilScene;
    }
    // A window shows frames at the asked rate at most; headless runs never wait.
    if (windowed_) std::this_thread::sleep_until(started + std::chrono::duration<double>(1.0 / options_.fps));
}

// An autopilot that gives up makes the run a failure: a ride or a menu it cannot get through is a fault.
void GameRunner::noteGiveUps() {
    auto note = [this](const std::string& reason) {
        if (gaveUp_.empty()) gaveUp_ = reason;
    };
    if (autopilot_ && autopilot_->outcome() == Autopilot::Outcome::Quit) {
        rides_->quit();
        note(autopilot_->scene() + ": " + autopilot_->giveUpReason());
    }
    if (menuPilot_ && menuPilot_->outcome() == MotorcycleAutopilot::Outcome::GaveUp) {
        menuRides_->quit();
        note("scene1 mode " + std::to_string(GameMenuManager::modeNum) + " level " +
             std::to_string(GameMenuManager::levelNum) + ": " + menuPilot_->giveUpReason());
    }
    if (menuAutopilot_ && menuAutopilot_->gaveUp())
        note(SceneManager::getActiveScene().name() + ": " + menuAutopilot_->giveUpReason());
}

bool GameRunner::shouldStop() const {
    if (Application::isQuitRequested() || !failure_.empty()) return true;
    if (!gaveUp_.empty() && !options_.keepGoing) return true;
    // A menu the autopilot cannot get through leads to no ride: there is nothing to wait for.
    if (menuAutopilot_ && menuAutopilot_->gaveUp()) return true;
    if (reachedUntilScene_) return true;
    if (options_.frames) return framesRun_ >= *options_.frames;
    const double now = Time::unscaledTime();
    if (options_.seconds && now >= *options_.seconds - 1e-9) return true;
    if (options_.autoplay && !options_.keepGoing && firstRideEnd() && now >= *firstRideEnd() + afterRideSeconds - 1e-9)
        return true;
    if (options_.seconds || windowed_) return false;
    return now >= (options_.autoplay ? longestAutoplaySeconds : defaultHeadlessSeconds) - 1e-9;
}

std::optional<double> GameRunner::firstRideEnd() const {
    const std::optional<double> framework = rides_->firstEnd();
    const std::optional<double> menu = menuRides_->firstEnd();
    if (framework && menu) return std::min(*framework, *menu);
    return framework ? framework : menu;
}

// The last frame as it was left, next to the periodic pictures.
void GameRunner::finish() {
    const std::string folder = screenshotFolder();
    if (folder.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "/last_%06d.png", framesRun_);
    runtime_->module<RenderSystem>().requestScreenshot(folder + name);
}

void GameRunner::noteIgnoredOptions() const {
    if (options_.screenshotEvery > 0.0 && options_.screenshotDir.empty())
        std::cerr << "stuntline: --screenshot-every needs --screenshot-dir; no screenshots are written\n";
}

void GameRunner::printSummary() const {
    const nlohmann::json report = report_->toJson();
    std::printf("stuntline: %d frames, %.2f s of game time, %.2f s unscaled\n", framesRun_, Time::time(),
                Time::unscaledTime());
    std::printf("  scenes: %s\n", sceneList(report["scenes"]).c_str());
    for (const auto& ride : report["rides"]) std::printf("  %s\n", rideLine(ride).c_str());
    std::printf("  ads shown: %s\n", adList(report["ads"]).c_str());
    if (const std::string folder = screenshotFolder(); !folder.empty())
        std::printf("  screenshots in %s\n", folder.c_str());
    std::printf("  errors logged: %d\n", Debug::errorCount());
}
