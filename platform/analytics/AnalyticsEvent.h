#pragma once
#include <string>

// One analytics event of the ad framework: to the Facebook app-event log with the value 1.0 (only while
// that SDK is initialised) and to Flurry (always), recorded once with both outcomes.
class AnalyticsEvent {
public:
    static void send(const std::string& name);
};
