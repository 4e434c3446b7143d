#pragma once
#include "tools/common/SceneNode.h"

#include <string>

// A native-ad panel for a screen: the texts, views and call-to-action button a native ad is laid into, the
// badge that opens its ad-choices link, and the "GifSplash" house ad that stands in when no ad fills it.
// Everything but the GIF stays hidden until an ad has loaded. Taller than wide it stacks its parts; wider
// than tall it puts the media view beside the texts.
class NativeAdPanel {
public:
    struct Slot {
        std::string path;  // of the panel object from its scene's root; its last part names it
        std::string nativetype;
        std::string adplace;
        std::string tag;  // "Splash", "Loading" or "Panal": which native order it follows
        float x = 0.0f, y = 0.0f;
        float width = 256.0f, height = 440.0f;
        bool active = true;
    };

    static SceneNode build(const Slot& slot);
    // The main menus' two: the exit question's (right of its box, `exitPanel` naming the question) and the
    // loading screen's (under its bar).
    static SceneNode exitQuestion(const std::string& exitPanel);
    static SceneNode loadingScreen();

private:
    static SceneNode gifSplash(const Slot& slot);
};
