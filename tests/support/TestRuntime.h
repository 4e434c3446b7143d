#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderSystem.h"
#include "platform/ads/AdSandbox.h"

#include <memory>
#include <string>

// A fresh world for one test: class-level state reset, a temporary data folder, the fixed 1/60 s clock,
// no window, the project's scene reader and every engine module installed (input, UI events, audio, physics,
// web requests, prefabs, rendering; the first three and the last as the options set them).
class TestRuntime {
public:
    struct Options {
        double frameStep = 1.0 / 60.0;
        RuntimePlatform platform = RuntimePlatform::Android;
        bool echoLog = false;              // also print log lines (STUNTLINE_TEST_LOG=1 does the same)
        std::string assetsDir = "assets";  // prefabs and profile paths resolve here (from the source root)
        InputSystem::Settings input{};
        AudioSystem::Settings audio{};
        RenderSystem::Settings render{};  // no drawing unless a backend is asked for
        // The sandbox ad networks' profile as YAML text; empty runs the built-in profile.
        std::string adsProfile = "";
        bool adsSandbox = true;  // false: no sandbox installed
    };

    TestRuntime();
    explicit TestRuntime(Options options);
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Runtime& runtime() { return *runtime_; }
    LogCapture& log() { return log_; }
    AdSandbox& ads() { return *runtime_->findModule<AdSandbox>(); }
    const std::string& dataDir() const { return dataDir_; }

    void stepFrames(int frames);
    // Steps frames until `seconds` of real (simulated) time have passed.
    void stepSeconds(double seconds);

    // Input as a player gives it; each takes effect at the start of the next frame.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void tapAt(Vector2 screenPoint);

    // Reads a scene file (a path from the source root, or absolute) and brings it to life now,
    // in place of the loaded scenes. False, with the reader's error in the log, on a bad file.
    bool loadScene(const std::string& path);
    // Uses a build profile file for named and indexed loads.
    bool useProfile(const std::string& path);

    // An object by path from a root ("Canvas/PausePanel"), active or not.
    GameObject* object(const std::string& path) const;
    template <class T>
    T* find(const std::string& path) const {
        GameObject* o = object(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    GameObject* make(const std::string& name) { return GameObject::create(name); }

    static std::string sourcePath(const std::string& relative);

private:
    void installModules(const Options& options);

    void installAdSandbox(const std::string& yaml);
    std::string dataDir_;
    LogCapture log_;
    std::unique_ptr<Runtime> runtime_;
};
