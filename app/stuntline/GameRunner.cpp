#include "app/stuntline/GameRunner.h"

#include "app/stuntline/RunReport.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BuildProfileReader.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

constexpr double defaultHeadlessSeconds = 12.0;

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

}  // namespace

GameRunner::GameRunner(RunOptions options) : options_(std::move(options)) {}

GameRunner::~GameRunner() {
    report_.reset();
    runtime_.reset();
}

int GameRunner::run() {
    std::string error;
    if (!configure(error) || !startScene(error)) {
        std::cerr << "stuntline: " << error << "\n";
        return 1;
    }
    noteUnbuiltOptions();
    while (!shouldStop()) {
        runtime_->step();
        ++framesRun_;
    }
    if (!options_.reportFile.empty() && !report_->write(options_.reportFile, error)) {
        std::cerr << "stuntline: " << error << "\n";
        return 1;
    }
    if (options_.reportFile != "-") printSummary();
    return 0;
}

bool GameRunner::configure(std::string& error) {
    Debug::setConsoleLevel(parseLevel(options_.logLevel));
    Application::Settings settings;
    settings.dataPath = assetsFolder();
    settings.streamingAssetsPath = settings.dataPath + "/StreamingAssets";
    settings.persistentDataPath =
        options_.dataDir.empty() ? Application::defaultPersistentDataPath() : options_.dataDir;
    settings.platform = options_.platform == "desktop" ? RuntimePlatform::Desktop : RuntimePlatform::Android;
    Application::configure(settings);
    Random::initState(options_.seed);

    // The renderer is not in yet, so every run uses the headless clock.
    runtime_ = std::make_unique<Runtime>(std::make_unique<FixedStepClock>(1.0 / options_.fps));
    SceneReader::install(runtime_->scenes());
    report_ = std::make_unique<RunReport>(runtime_->scenes());
    if (!options_.inputFile.empty() && !runtime_->module<InputSystem>().loadScript(options_.inputFile)) {
        error = "cannot use the input file " + options_.inputFile;
        return false;
    }

    const std::string profilePath = AssetPath::resolve("profiles/" + profileName() + ".yaml");
    if (!std::filesystem::exists(profilePath)) {
        error = "the " + profileName() + " flow is not built yet (" + profilePath + " is missing)";
        return false;
    }
    BuildProfile profile;
    if (!BuildProfileReader::read(profilePath, profile, error)) return false;
    runtime_->scenes().setProfile(std::move(profile));
    return true;
}

std::string GameRunner::profileName() const { return options_.flow.empty() ? "demo" : options_.flow; }

bool GameRunner::startScene(std::string& error) {
    Scenes& scenes = runtime_->scenes();
    const std::string& scene = options_.scene;
    const bool isIndex = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
    const bool loaded = scene.empty() ? scenes.loadScene(0)
                        : isIndex     ? scenes.loadScene(std::stoi(scene))
                                      : scenes.loadScene(scene);
    if (!loaded) error = "cannot start the scene '" + (scene.empty() ? std::string("0") : scene) + "' (see the log)";
    return loaded;
}

bool GameRunner::shouldStop() const {
    if (Application::isQuitRequested()) return true;
    if (options_.frames) return framesRun_ >= *options_.frames;
    const double limit = options_.seconds.value_or(defaultHeadlessSeconds);
    return Time::unscaledTime() >= limit - 1e-9;
}

void GameRunner::noteUnbuiltOptions() const {
    const auto note = [](const char* what) {
        std::cerr << "stuntline: " << what << " is accepted but has no effect in this build yet\n";
    };
    if (options_.autoplay) note("--autoplay");
    if (!options_.screenshotDir.empty()) note("--screenshot-dir");
    if (!options_.adsSandbox.empty()) note("--ads-sandbox");
    if (options_.mode || options_.level || options_.bike || !options_.rider.empty()) note("the scene1 selection");
}

void GameRunner::printSummary() const {
    std::printf("stuntline: %d frames, %.2f s of game time, %.2f s unscaled\n", framesRun_, Time::time(),
                Time::unscaledTime());
    for (const auto& scene : report_->scenesVisited())
        std::printf("  scene %-20s index %d at %.2f s\n", scene["name"].get<std::string>().c_str(),
                    scene["index"].get<int>(), scene["time"].get<double>());
    std::printf("  errors logged: %d\n", Debug::errorCount());
}
