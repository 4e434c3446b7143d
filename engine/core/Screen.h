#pragma once
#include <vector>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen; its size and orientation are settings (a window or the platform profile fills them).
class Screen {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
    };
    // Keeps the screen from dimming, as the sleep timeout value "never".
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);
    static bool fullScreen();
    static void setResolution(int width, int height, bool fullScreen);
    static const std::vector<Resolution>& resolutions();
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
    static float dpi();

    struct Settings {
        int width = 1280;
        int height = 720;
        ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
        std::vector<Resolution> resolutions{{1280, 720, 60}, {1920, 1080, 60}};
        float dpi = 320.0f;
    };
    static void configure(Settings settings);
};
