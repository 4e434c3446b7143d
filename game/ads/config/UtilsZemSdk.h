#pragma once
#include <string>

namespace ZemAdSdk {

// The ad framework's own log, silent unless its debug switch is on, and its connectivity test.
class UtilsZemSdk {
public:
    static inline bool isDebugOn = false;

    static void Log(const std::string& message);
    // The device's network state (carrier data or local network), not a working path to the service.
    static bool isInternetConnected();
};

}  // namespace ZemAdSdk
