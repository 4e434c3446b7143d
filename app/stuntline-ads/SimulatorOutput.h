#pragma once
#include "engine/core/Debug.h"
#include "platform/ads/AdCallRecorder.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <ostream>

class AdsMainManagerController;

// The simulator's JSON lines, in the order things happen: analytics events, network calls and log lines
// while it lives, rewards and the mediator's counters when told.
class SimulatorOutput {
public:
    SimulatorOutput(std::ostream& out, AdCallRecorder& recorder);
    ~SimulatorOutput();
    SimulatorOutput(const SimulatorOutput&) = delete;
    SimulatorOutput& operator=(const SimulatorOutput&) = delete;

    void reward();
    void state(const AdsMainManagerController& mediator);

private:
    void onLog(const std::string& text);
    void onCall(const AdCallRecorder::Call& call);
    // Events are listed after their log line is written, so each line first writes the ones before it.
    void writeNewEvents();
    void write(nlohmann::ordered_json line);

    std::ostream& out_;
    AdCallRecorder& recorder_;
    int sinkId_;
    std::size_t eventsWritten_;
};
