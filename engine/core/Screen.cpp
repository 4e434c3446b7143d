/*
 * Holds the screen's size, orientation, full-screen flag and sleep timeout in one shared state
 * that the static getters and setters read and write. It keeps two copies of the settings:
 * configure fills both, later setters touch only the live one, and the reset callback copies the
 * configured one back.
 */
#include "engine/core/Screen.h"

#include "engine/core/ClassState.h"

namespace {

struct ScreenState {
    Screen::Settings configured;
    Screen::Settings settings;
    bool fullScreen = true;
    int sleepTimeout = Screen::SystemSetting;
};

// Built on the first call, so code that runs during static initialisation can already use it.
ScreenState& state() {
    static ScreenState s;
    return s;
}

// What the game changed at run time goes back to the configured screen.
const ClassState::Registrar reset{[] {
    state().settings = state().configured;
    state().fullScreen = true;
    state().sleepTimeout = Screen::SystemSetting;
}};

}  // namespace

int Screen::width() { return state().settings.width; }
int Screen::height() { return state().settings.height; }
ScreenOrientation Screen::orientation() { return state().settings.orientation; }
void Screen::setOrientation(ScreenOrientation orientation) { state().settings.orientation = orientation; }
bool Screen::fullScreen() { return state().fullScreen; }
const std::vector<Screen::Resolution>& Screen::resolutions() { return state().settings.resolutions; }
int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }
float Screen::dpi() { return state().settings.dpi; }
void Screen::configure(Settings settings) {
    // Copy before the move: the other way round, configured would take a moved-from value.
    state().configured = settings;
    state().settings = std::move(settings);
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    // A size of zero or less drops the whole call, the fullScreen argument included.
    if (width <= 0 || height <= 0) return;
    state().settings.width = width;
    state().settings.height = height;
    state().fullScreen = fullScreen;
}
