#pragma once
#include <functional>
#include <string>

enum class RuntimePlatform { Android, Desktop };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application; each is a setting the runner or a test fills in.
class Application {
public:
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& dataPath();  // the shipped assets folder (scenes, prefabs, profiles)
    static RuntimePlatform platform();
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
    static const std::string& identifier();
    static NetworkReachability internetReachability();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool isQuitRequested();
    static void quit();
    // Whether the window has the keyboard focus (always, without one); the window backend keeps it.
    static bool isFocused();
    static void setFocused(bool focused);
    // SIGINT and SIGTERM ask the application to quit at the end of the frame instead of killing it,
    // in every backend (the video backend's own handlers are then left out).
    static void quitOnSignals();
    static void openURL(const std::string& url);

    struct Settings {
        std::string persistentDataPath;
        std::string streamingAssetsPath;
        std::string dataPath;
        RuntimePlatform platform = RuntimePlatform::Android;
        std::string identifier = "com.stuntline.game";
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        // Where openURL hands its links; the platform layer installs the device's URL opener.
        std::function<void(const std::string&)> urlOpener;
    };
    static Settings& settings();
    static void configure(Settings settings);
    static std::string defaultPersistentDataPath();
};
