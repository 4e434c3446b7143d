/*
 * Collects what happened during a run and turns it into one JSON object. Scene loads are noted as
 * they happen, through a subscription held for the object's lifetime; the rest is read from the
 * logs and recorders when toJson is called. Calling it late therefore matters: preferences,
 * analytics and the error count are those of that moment. write builds the same object afresh and
 * sends it to stdout or a file.
 */
#include "app/stuntline/RunReport.h"

#include "app/stuntline/MenuRideLog.h"
#include "app/stuntline/RideLog.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Time.h"
#include "platform/ads/AdCallRecorder.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include <cmath>
#include <fstream>
#include <iostream>

// Scenes loaded before this point are not in the report. `scenes` and `rides` are held by
// reference and must outlive it.
RunReport::RunReport(Scenes& scenes, const RideLog& rides) : source_(scenes), rides_(rides) {
    source_.sceneLoaded.subscribe(this, &RunReport::onSceneLoaded);
}

RunReport::~RunReport() { source_.sceneLoaded.unsubscribe(this, &RunReport::onSceneLoaded); }

void RunReport::onSceneLoaded(Scene& scene, LoadSceneMode mode) {
    // Times are rounded to the millisecond: 1.23456 becomes 1235 / 1000 = 1.235.
    scenes_.push_back({{"name", scene.name()},
                       {"index", scene.buildIndex()},
                       {"time", std::round(Time::realtimeExact() * 1000.0) / 1000.0},
                       {"additive", mode == LoadSceneMode::Additive}});
}

nlohmann::json RunReport::toJson() const {
    // Starting from an explicit array or object makes an empty list print as [] or {} rather than
    // null.
    nlohmann::json analytics = nlohmann::json::array();
    for (const auto& event : AnalyticsRecorder::events())
        analytics.push_back({{"name", event.name}, {"fb", event.fb}, {"flurry", event.flurry}});
    nlohmann::json prefs = nlohmann::json::object();
    // Visiting the variant keeps each preference's own type in the JSON instead of turning them
    // all into text.
    for (const auto& entry : PlayerPrefs::store().all())
        std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
    nlohmann::json rides = rides_.toJson();
    // Menu rides go after the framework rides in the same array; without a menu log the array
    // holds only the latter.
    if (menuRides_)
        for (const auto& ride : menuRides_->toJson()) rides.push_back(ride);
    nlohmann::json ads = nlohmann::json::array();
    if (ads_)
        for (const auto& shown : ads_->shown())
            ads.push_back({{"network", adNetworkName(shown.network)},
                           {"format", adFormatName(shown.format)},
                           {"id", shown.id},
                           {"time", std::round(shown.time * 1000.0) / 1000.0}});
    nlohmann::json report{{"scenes", scenes_}, {"rides", rides},         {"ads", ads},
                          {"prefs", prefs},    {"analytics", analytics}, {"errors", Debug::errorCount()}};
    if (!failure_.empty()) report["failure"] = failure_;
    return report;
}

bool RunReport::write(const std::string& target, std::string& error) const {
    const std::string text = toJson().dump(2);
    if (target == "-") {
        std::cout << text << "\n";
        return true;
    }
    std::ofstream out(target, std::ios::trunc);
    out << text << "\n";
    // A failed open leaves the stream in a failed state, so this one check after writing covers
    // the open as well. `error` is set only on this path.
    if (!out) {
        error = "cannot write the report to " + target;
        return false;
    }
    return true;
}
