#pragma once

// The retry chain the adapters walk after a failed load: the first failure sets `first` (try the second
// identifier), the next sets `second` (try the last); after that the chain is spent until the next load.
class IdentifierRetry {
public:
    // Advances the chain; false when it is spent and no retry is due.
    static bool advance(bool& first, bool& second) {
        if (!first) return first = true;
        if (!second) return second = true;
        return false;
    }
};
