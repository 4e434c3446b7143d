#pragma once
#include <string>
#include <vector>

// The device's "vibrator" system service. There is no motor on a desktop: every call is recorded.
class Vibrator {
public:
    struct Call {
        std::string method;  // "vibrate" or "cancel"
        long milliseconds = 0;
    };
    static void vibrate(long milliseconds);
    static void cancel();
    static const std::vector<Call>& calls();
};
