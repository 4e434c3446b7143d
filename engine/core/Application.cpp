/*
 * Holds the process-wide application settings and run state behind static accessors. Quitting is
 * only a request: quit() and the signal handler each set a flag, and isQuitRequested reports
 * either one for the caller to act on. URLs go to the configured opener, or to the log when there
 * is none.
 */
#include "engine/core/Application.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

#include <csignal>
#include <cstdlib>

namespace {

struct ApplicationState {
    Application::Settings settings;
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool focused = true;
};

// A function-local static is built on first use, so other static initialisers can call this
// whatever order they run in.
ApplicationState& state() {
    static ApplicationState s;
    return s;
}

// A signal handler may interrupt any code, so it writes only this flag, whose type the language
// allows there, and leaves ApplicationState alone.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) { quitSignalled = 1; }

// Puts the run state back to its defaults, a pending quit from either source included, but keeps
// the configured settings.
const ClassState::Registrar reset{[] {
    state().targetFrameRate = -1;
    state().quitRequested = false;
    state().focused = true;
    quitSignalled = 0;
}};

}  // namespace

Application::Settings& Application::settings() { return state().settings; }
void Application::configure(Settings settings) { state().settings = std::move(settings); }

std::string Application::defaultPersistentDataPath() {
    // A variable that is set but empty counts as unset. With neither variable usable, the result
    // is a folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/stuntline";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/stuntline";
    return "stuntline-data";
}

const std::string& Application::persistentDataPath() { return state().settings.persistentDataPath; }
const std::string& Application::streamingAssetsPath() { return state().settings.streamingAssetsPath; }
const std::string& Application::dataPath() { return state().settings.dataPath; }
RuntimePlatform Application::platform() { return state().settings.platform; }
const std::string& Application::identifier() { return state().settings.identifier; }
NetworkReachability Application::internetReachability() { return state().settings.reachability; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
bool Application::isQuitRequested() { return state().quitRequested || quitSignalled != 0; }
void Application::quit() { state().quitRequested = true; }
bool Application::isFocused() { return state().focused; }
void Application::setFocused(bool focused) { state().focused = focused; }

// Until this is called, the two signals keep the handling they had; afterwards they only raise the
// quit flag, so something must poll isQuitRequested.
void Application::quitOnSignals() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
}

void Application::openURL(const std::string& url) {
    if (state().settings.urlOpener) {
        state().settings.urlOpener(url);
        return;
    }
    Debug::log("Application.openURL: " + url);
}
