#pragma once
#include <string>

// The Flurry analytics service: one session per process, and events, which it always accepts.
class FlurryAnalytics {
public:
    static void startSession(const std::string& androidKey, const std::string& iosKey);
    // The key of the running session; empty before startSession.
    static const std::string& sessionKey();
    static void logEvent(const std::string& name);
};
