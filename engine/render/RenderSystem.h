#pragma once
#include "engine/core/EngineModule.h"

#include <memory>
#include <string>
#include <vector>

class GlRenderer;
class Texture2D;

enum class RenderBackend {
    None,       // nothing is drawn: tests and fast headless runs
    Window,     // an SDL window with an OpenGL 3.3 core context
    Offscreen,  // the same drawing into memory, through SDL's offscreen video driver: no display needed
};

// The rendering backend. In its render phase it draws every alive camera's view of the world, then the
// screen overlays (canvases) in order; it finds them among the runtime's objects each frame. The frame has
// the Screen's size; a size given here becomes the Screen's size. Install one with addModule where the
// runtime is set up (the `None` backend when nothing is to be drawn).
class RenderSystem final : public EngineModule {
public:
    struct Settings {
        RenderBackend backend = RenderBackend::None;
        int width = 0;  // 0: keep the Screen's size
        int height = 0;
        std::string title = "Stuntline";
        // A PNG for the window's icon, from the assets folder or absolute; none keeps the system's.
        std::string icon;
        bool vsync = false;
        // With a folder and a period above 0, a PNG of the frame every that many seconds of unscaled time,
        // named by frame number. A relative folder is under the persistent-data folder.
        std::string screenshotFolder;
        double screenshotEverySeconds = 0.0;
    };

    RenderSystem();
    explicit RenderSystem(Settings settings);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The backend that runs: `None` when the one asked for could not start (the reason is logged).
    RenderBackend backend() const;
    bool hasContext() const { return gl_ != nullptr; }
    const std::string& rendererName() const { return rendererName_; }
    const Settings& settings() const { return settings_; }

    // Writes a PNG of this frame to `path` once it is drawn (at once when it already is). False when
    // nothing is drawn.
    bool requestScreenshot(const std::string& path);
    // The last drawn frame, opaque, bottom row first; null when nothing was drawn yet.
    std::shared_ptr<Texture2D> readFrame() const;
    int framesDrawn() const { return framesDrawn_; }
    int screenshotsWritten() const { return screenshotsWritten_; }
    int drawCalls() const;
    // Waits until the GPU has finished the frame (for timing it).
    void finish() const;

    void render() override;

private:
    void start();
    void showIcon();
    void followScreenSize();
    void writeScreenshot(const std::string& path);
    void takeDueScreenshot();

    Settings settings_;
    std::unique_ptr<GlRenderer> gl_;
    std::string rendererName_;
    std::vector<std::string> pending_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int framesDrawn_ = 0;
    int lastDrawnFrame_ = -1;
    int screenshotsWritten_ = 0;
    double nextScreenshotAt_ = 0.0;
};
