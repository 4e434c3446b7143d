#pragma once
#include "engine/core/Event.h"
#include "platform/ads/AdNetwork.h"

#include <string>
#include <vector>

// Every call the game made on a sandbox network, in order, and every ad that reached the screen, for tests,
// the simulator and the game's report.
class AdCallRecorder {
public:
    struct Call {
        AdNetwork network;
        AdFormat format;
        AdCallKind call;
        std::string id;  // unit, placement or location identifier; the app key where a call has none
        double time;     // real seconds since start-up
    };

    // A full-screen ad that opened, or a banner that became visible.
    struct Shown {
        AdNetwork network;
        AdFormat format;
        std::string id;
        double time;
    };

    void record(Call call);
    const std::vector<Call>& calls() const { return calls_; }
    void recordShown(Shown shown) { shown_.push_back(std::move(shown)); }
    const std::vector<Shown>& shown() const { return shown_; }
    // How many calls of this kind reached this network's format.
    int count(AdNetwork network, AdFormat format, AdCallKind call) const;
    void clear() {
        calls_.clear();
        shown_.clear();
    }

    // Raised after each call is recorded.
    Event<const Call&> recorded;

private:
    std::vector<Call> calls_;
    std::vector<Shown> shown_;
};
