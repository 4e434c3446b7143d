#pragma once
#include "engine/render/GlContext.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/SceneRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The GL side of the render system: a context, the frame it draws into, and the world and overlay passes.
// A window shows each frame after it is drawn; offscreen, the frame stays in memory for screenshots.
class GlRenderer {
public:
    // Null, with the reason in `error`, when no usable context can be made.
    static std::unique_ptr<GlRenderer> create(const GlContext::Options& options, std::string& error);
    explicit GlRenderer(GlContext::Handle context);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The world, then the screen overlays, into a frame of `width` × `height` pixels.
    void drawFrame(int width, int height);
    // Shows the drawn frame in the window.
    void present();
    // Ends a frame that no window shows, as a swap would: the driver may keep at most the previous frame's
    // work in flight, so the buffers each frame refills are released instead of piling up.
    void endOffscreenFrame();
    // RGBA8, bottom row first, of the last frame.
    std::vector<std::uint8_t> readPixels() const;
    int frameWidth() const { return frame_.width(); }
    int frameHeight() const { return frame_.height(); }
    void finish() const;
    GlContext& context() { return *context_; }
    int drawCalls() const { return scene_.drawCalls() + painter_.drawCalls(); }

private:
    bool valid() const { return scene_.valid() && painter_.valid(); }
    void drawOverlays(int width, int height);

    GlContext::Handle context_;
    GlFramebuffer frame_;
    GlResourceCache cache_;
    SceneRenderer scene_;
    GlUiPainter painter_;
    void* lastFrameFence_ = nullptr;
};
