/*
 * Turns what happens during a run into JSON lines on a stream. Log lines and network calls arrive
 * through subscriptions that last as long as the object, while rewards and counters are pushed by
 * the simulator. Each of them ends in write(), which first flushes the analytics events recorded
 * since the last line.
 */
#include "app/stuntline-ads/SimulatorOutput.h"

#include "engine/core/Time.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include <cmath>

using json = nlohmann::ordered_json;

namespace {

// The analytics stand-in echoes each event to the log; the event line says it already.
constexpr std::string_view analyticsEcho = "Analytics event \"";

// Rounds to milliseconds: 1.23456 becomes 1.235.
double now() { return std::round(Time::realtimeExact() * 1000.0) / 1000.0; }

}  // namespace

SimulatorOutput::SimulatorOutput(std::ostream& out, AdCallRecorder& recorder)
    : out_(out), recorder_(recorder), eventsWritten_(AnalyticsRecorder::events().size()) {
    // Both callbacks capture this, so the destructor has to remove them before the object goes.
    // Events already recorded by now are counted as written and never appear.
    sinkId_ = Debug::addSink([this](LogLevel, const std::string& text) { onLog(text); });
    recorder_.recorded.subscribe(this, [this](const AdCallRecorder::Call& call) { onCall(call); });
}

SimulatorOutput::~SimulatorOutput() {
    recorder_.recorded.unsubscribe(this);
    Debug::removeSink(sinkId_);
}

void SimulatorOutput::reward() { write({{"t", now()}, {"type", "reward"}}); }

void SimulatorOutput::state(const AdsMainManagerController& mediator) {
    write({{"t", now()},
           {"type", "state"},
           {"count_Network", mediator.count_Network},
           {"max_attempt", mediator.max_attempt},
           {"lastattempt", mediator.lastattempt},
           {"countlastattempt", mediator.countlastattempt},
           {"ban_attempt", mediator.ban_attempt}});
}

void SimulatorOutput::onLog(const std::string& text) {
    // Returning here leaves the event to the next line's flush, so its time is that line's.
    if (text.starts_with(analyticsEcho)) return;
    write({{"t", now()}, {"type", "log"}, {"text", text}});
}

void SimulatorOutput::onCall(const AdCallRecorder::Call& call) {
    write({{"t", now()},
           {"type", "sdk"},
           {"network", adNetworkName(call.network)},
           {"format", adFormatName(call.format)},
           {"call", adCallName(call.call)},
           {"id", call.id}});
}

void SimulatorOutput::writeNewEvents() {
    const auto& events = AnalyticsRecorder::events();
    for (; eventsWritten_ < events.size(); ++eventsWritten_) {
        const auto& e = events[eventsWritten_];
        // Invalid UTF-8 is replaced; by default dump() would throw on it.
        out_ << json{{"t", now()}, {"type", "event"}, {"name", e.name}, {"fb", e.fb}, {"flurry", e.flurry}}.dump(
                    -1, ' ', false, json::error_handler_t::replace)
             << '\n';
    }
}

void SimulatorOutput::write(json line) {
    writeNewEvents();
    out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}
