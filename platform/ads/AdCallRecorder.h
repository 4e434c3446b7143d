#pragma once
#include "engine/core/Event.h"
#include "platform/ads/AdNetwork.h"

#include <string>
#include <vector>

// Every call the game made on a sandbox network, in order, for tests and the simulator.
class AdCallRecorder {
public:
    struct Call {
        AdNetwork network;
        AdFormat format;
        AdCallKind call;
        std::string id;  // unit, placement or location identifier; the app key where a call has none
        double time;     // real seconds since start-up
    };

    void record(Call call);
    const std::vector<Call>& calls() const { return calls_; }
    // How many calls of this kind reached this network's format.
    int count(AdNetwork network, AdFormat format, AdCallKind call) const;
    void clear() { calls_.clear(); }

    // Raised after each call is recorded.
    Event<const Call&> recorded;

private:
    std::vector<Call> calls_;
};
