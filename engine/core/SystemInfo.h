/*
 * Serves device facts from one shared, changeable Settings object, which starts with the defaults
 * below. The getters read it on each call, so a write through settings() shows at once.
 */
#pragma once
#include <string>

// Facts about the device, from settings (the platform profile or a test).
class SystemInfo {
public:
    struct Settings {
        int systemMemorySize = 4096;  // MB
        std::string deviceModel = "Stuntline Desktop";
        std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
        std::string operatingSystem = "Android OS 13 / API-33";
        std::string graphicsDeviceName = "llvmpipe";
    };

    static int systemMemorySize() { return settings().systemMemorySize; }
    static const std::string& deviceModel() { return settings().deviceModel; }
    static const std::string& deviceUniqueIdentifier() { return settings().deviceUniqueIdentifier; }
    static const std::string& operatingSystem() { return settings().operatingSystem; }
    static const std::string& graphicsDeviceName() { return settings().graphicsDeviceName; }
    // The string getters return references into this object, so a kept reference sees later
    // writes.
    static Settings& settings();
};
