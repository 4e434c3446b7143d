#pragma once
#include <functional>
#include <string>
#include <vector>

// The Facebook platform SDK as the game uses it: initialise, activate the app, app events and the
// app-id list. App events are only delivered once the SDK is initialised.
class FacebookSdk {
public:
    static bool isInitialized();
    // Initialises and then calls `onInitComplete`.
    static void init(const std::function<void()>& onInitComplete = {});
    static void activateApp();
    static bool isAppActivated();
    // False, with nothing sent, while the SDK is not initialised.
    static bool logAppEvent(const std::string& name, float value = 1.0f);
    static std::vector<std::string>& appIds();
};
