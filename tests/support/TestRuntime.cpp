/*
 * Builds a whole engine runtime for one test and drives it by hand. The constructor makes a data
 * folder, configures the application's paths and platform, creates the runtime on a fixed-step
 * clock and adds the modules; the destructor undoes this in reverse. Tests then queue input, load
 * scenes and step frames, so time moves by a set amount per frame and not with the wall clock.
 */
#include "tests/support/TestRuntime.h"

#include "engine/assets/BuildProfileReader.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "platform/ads/AdSandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string makeTempDir() {
    // mkdtemp replaces the six X characters in this very string, so on success it holds the new
    // folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "stuntline-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path().string();
    return pattern;
}

bool echoRequested(const TestRuntime::Options& options) {
    const char* env = std::getenv("STUNTLINE_TEST_LOG");
    return options.echoLog || (env && *env == '1');
}

}  // namespace

TestRuntime::TestRuntime() : TestRuntime(Options{}) {}

TestRuntime::TestRuntime(Options options) : dataDir_(makeTempDir()) {
    Debug::setConsoleEnabled(echoRequested(options));
    Application::Settings settings;
    settings.persistentDataPath = dataDir_ + "/data";
    settings.streamingAssetsPath = sourcePath("assets/StreamingAssets");
    settings.dataPath = sourcePath(options.assetsDir);
    settings.platform = options.platform;
    // Settings are in place before the runtime is made, so whatever is built from here on can see
    // this test's paths and platform.
    Application::configure(settings);
    runtime_ = std::make_unique<Runtime>(std::make_unique<FixedStepClock>(options.frameStep));
    SceneReader::install(runtime_->scenes());
    installModules(options);
    if (options.adsSandbox) installAdSandbox(options.adsProfile);
}

// In the game's order: input samples before the UI hears the frame's taps.
void TestRuntime::installModules(const Options& options) {
    runtime_->addModule(std::make_unique<InputSystem>(options.input));
    runtime_->addModule(std::make_unique<EventSystem>());
    runtime_->addModule(std::make_unique<AudioSystem>(options.audio));
    runtime_->addModule(std::make_unique<RenderSystem>(options.render));
    runtime_->addModule(std::make_unique<PhysicsWorld>());
    runtime_->addModule(std::make_unique<WebRequests>());
    runtime_->addModule(std::make_unique<PrefabLibrary>());
}

void TestRuntime::installAdSandbox(const std::string& yaml) {
    SandboxProfile profile = SandboxProfile::builtIn();
    std::string error;
    // A bad profile marks the test as failed but does not stop it: ADD_FAILURE lets the
    // constructor go on, and the sandbox is still added.
    if (!yaml.empty() && !SandboxProfile::readText(yaml, "adsProfile", profile, error)) ADD_FAILURE() << error;
    runtime_->addModule(std::make_unique<AdSandbox>(profile));
}

TestRuntime::~TestRuntime() {
    // The runtime goes first, so its modules are gone before their data folder is deleted. The
    // error code keeps a failed delete from throwing out of a destructor.
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
    Debug::setConsoleEnabled(true);
}

void TestRuntime::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->step();
}

void TestRuntime::stepSeconds(double seconds) {
    // The small slack absorbs rounding in the summed frame times: without it, one second at 1/60 s
    // could take a 61st frame. A time between frames rounds up, so 0.02 s takes two.
    const double until = Time::realtimeExact() + seconds - 1e-9;
    while (Time::realtimeExact() < until) runtime_->step();
}

void TestRuntime::pressKey(KeyCode key) { runtime_->module<InputSystem>().pressKey(key); }
void TestRuntime::releaseKey(KeyCode key) { runtime_->module<InputSystem>().releaseKey(key); }
void TestRuntime::tapAt(Vector2 screenPoint) { runtime_->module<InputSystem>().tap(screenPoint); }

std::string TestRuntime::sourcePath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return std::string(STUNTLINE_SOURCE_DIR) + "/" + relative;
}

bool TestRuntime::loadScene(const std::string& path) {
    if (!runtime_->scenes().loadSceneFile(sourcePath(path))) return false;
    // One frame runs before the caller gets control, so a successful load also moves the clock by
    // one step; a failed load does not.
    runtime_->step();
    return true;
}

bool TestRuntime::useProfile(const std::string& path) {
    BuildProfile profile;
    std::string error;
    if (!BuildProfileReader::read(sourcePath(path), profile, error)) {
        Debug::logError(error);
        return false;
    }
    runtime_->scenes().setProfile(std::move(profile));
    return true;
}

GameObject* TestRuntime::object(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (const auto& o : runtime_->objects()) {
        // For "Canvas/PausePanel" this looks for a parentless, non-asset "Canvas" and then finds
        // "PausePanel" beneath it. If that root lacks the child, the search goes on to the next
        // root of the same name.
        if (o->transform().parent() || o->name() != rootName || o->isAsset()) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}
