#pragma once
#include <string>
#include <vector>

// Where the analytics stand-ins deliver: every event goes to "analytics.jsonl" in the persistent-data
// folder, to the debug log and to an in-memory list that tests and reports read.
class AnalyticsRecorder {
public:
    struct Entry {
        std::string name;
        bool fb = false;      // reached the Facebook app-event log
        bool flurry = false;  // reached Flurry
    };

    static void record(const std::string& name, bool fb, bool flurry);
    static const std::vector<Entry>& events();
};
