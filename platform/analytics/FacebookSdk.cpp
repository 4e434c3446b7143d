/*
 * Keeps the SDK's state in one static struct, which the ClassState handler resets as a whole. init
 * opens the way for logAppEvent, which hands its events to AnalyticsRecorder; activateApp sets a
 * flag of its own and does not depend on init.
 */
#include "platform/analytics/FacebookSdk.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace {

struct FacebookState {
    bool initialized = false;
    bool activated = false;
    std::vector<std::string> appIds{""};
};

FacebookState& state() {
    static FacebookState s;
    return s;
}

const ClassState::Registrar reset{[] { state() = {}; }};

}  // namespace

bool FacebookSdk::isInitialized() { return state().initialized; }

void FacebookSdk::init(const std::function<void()>& onInitComplete) {
    // Set before the callback runs, so that the callback can already log events.
    state().initialized = true;
    Debug::log("Facebook SDK initialised");
    if (onInitComplete) onInitComplete();
}

void FacebookSdk::activateApp() {
    state().activated = true;
    Debug::log("Facebook SDK: app activated");
}

bool FacebookSdk::isAppActivated() { return state().activated; }

// The value is dropped: the recorder's entry has no place for it.
bool FacebookSdk::logAppEvent(const std::string& name, float /*value*/) {
    if (!state().initialized) return false;
    AnalyticsRecorder::record(name, true, false);
    return true;
}

std::vector<std::string>& FacebookSdk::appIds() { return state().appIds; }
