/*
 * Writes each event to the file first, then to the debug log, and last to the list that events
 * returns. The list is static and is emptied by the handler given to ClassState.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

std::vector<AnalyticsRecorder::Entry>& recorded() {
    static std::vector<AnalyticsRecorder::Entry> events;
    return events;
}

const ClassState::Registrar reset{[] { recorded().clear(); }};

void appendToFile(const AnalyticsRecorder::Entry& entry) {
    const std::string& folder = Application::persistentDataPath();
    // With no data folder the file is skipped, but the event is still logged and listed.
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream file(folder + "/analytics.jsonl", std::ios::app);
    const nlohmann::ordered_json line = {{"name", entry.name}, {"fb", entry.fb}, {"flurry", entry.flurry}};
    // The indent of -1 keeps an entry on one line. The replace handler swaps invalid UTF-8 in a
    // name for a replacement character, where the default would throw.
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

const char* sentText(bool sent) { return sent ? "sent" : "not sent"; }

}  // namespace

void AnalyticsRecorder::record(const std::string& name, bool fb, bool flurry) {
    Entry entry{name, fb, flurry};
    appendToFile(entry);
    Debug::log("Analytics event \"" + name + "\" (facebook " + sentText(fb) + ", flurry " + sentText(flurry) + ")");
    recorded().push_back(std::move(entry));
}

// This is the live list, so a later record can invalidate iterators into it.
const std::vector<AnalyticsRecorder::Entry>& AnalyticsRecorder::events() { return recorded(); }
