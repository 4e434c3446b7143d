/*
 * Keeps ad calls in order, announces them, and counts them with a scan of the list.
 */
#include "platform/ads/AdCallRecorder.h"

#include <algorithm>

void AdCallRecorder::record(Call call) {
    calls_.push_back(std::move(call));
    // Uses the stored element because call has just been moved from.
    recorded.raise(calls_.back());
}

int AdCallRecorder::count(AdNetwork network, AdFormat format, AdCallKind call) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.network == network && c.format == format && c.call == call;
    }));
}
