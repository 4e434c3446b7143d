/*
 * Holds the session key in a static string and passes events to AnalyticsRecorder as Flurry only.
 * logEvent does not look at the session, so events are recorded before startSession too.
 */
#include "platform/analytics/FlurryAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace {

std::string& session() {
    static std::string key;
    return key;
}

const ClassState::Registrar reset{[] { session().clear(); }};

}  // namespace

void FlurryAnalytics::startSession(const std::string& androidKey, const std::string& iosKey) {
    // Every platform other than Android takes the iOS key, and a second call replaces the first
    // key.
    session() = Application::platform() == RuntimePlatform::Android ? androidKey : iosKey;
    Debug::log("Flurry session started");
}

const std::string& FlurryAnalytics::sessionKey() { return session(); }

void FlurryAnalytics::logEvent(const std::string& name) { AnalyticsRecorder::record(name, false, true); }
