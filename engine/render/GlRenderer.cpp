/*
 * Runs a frame from context to screen: drawFrame binds the frame, draws the world, paints the
 * overlays over it and ages the resource cache. The result is then shown by present, closed by
 * endOffscreenFrame when there is no window, or copied out by readPixels.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ScreenOverlay.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace {

std::vector<ScreenOverlay*> aliveOverlays() {
    std::vector<ScreenOverlay*> overlays;
    for (const auto& object : Runtime::current().objects())
        for (ScreenOverlay* o : object->getComponents<ScreenOverlay>())
            if (o->isAlive()) overlays.push_back(o);
    // Overlays with equal order keep the order in which they were gathered, so later ones paint on
    // top.
    std::stable_sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    return overlays;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(const GlContext::Options& options, std::string& error) {
    auto context = GlContext::create(options, error);
    if (!context) return nullptr;
    auto renderer = std::make_unique<GlRenderer>(std::move(context));
    if (!renderer->valid()) {
        error = "the built-in shaders do not build on " + renderer->context().rendererName();
        return nullptr;
    }
    return renderer;
}

// The cache is declared before the scene and painter that are handed it, so it is built first and
// outlives them.
GlRenderer::GlRenderer(GlContext::Handle context) : context_(std::move(context)), scene_(cache_), painter_(cache_) {}

// Its GPU objects belong to its own context, which need not be the current one when two renderers live.
GlRenderer::~GlRenderer() {
    // Members are destroyed after this body, so their GL deletes also run in this context;
    // context_ is declared first and thus goes last.
    context_->makeCurrent();
    if (lastFrameFence_) glDeleteSync(static_cast<GLsync>(lastFrameFence_));
}

void GlRenderer::drawFrame(int width, int height) {
    context_->makeCurrent();
    frame_.bind(width, height);
    scene_.draw(width, height);
    drawOverlays(width, height);
    cache_.endFrame();
}

void GlRenderer::drawOverlays(int width, int height) {
    const std::vector<ScreenOverlay*> overlays = aliveOverlays();
    painter_.begin(width, height);
    const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    for (ScreenOverlay* overlay : overlays) overlay->paint(painter_, screen);
    // The painter turned depth writes off, and a depth clear obeys that mask, so leaving it off
    // would stop later clears.
    glDepthMask(GL_TRUE);
}

std::vector<std::uint8_t> GlRenderer::readPixels() const {
    context_->makeCurrent();
    return frame_.readPixels();
}

// Relies on the context that drawFrame made current. The window may differ in size from the frame;
// the blit scales it.
void GlRenderer::present() {
    int width = 0, height = 0;
    context_->drawableSize(width, height);
    frame_.blitToWindow(width, height);
    context_->swap();
}

void GlRenderer::finish() const { glFinish(); }

void GlRenderer::endOffscreenFrame() {
    constexpr GLuint64 oneSecond = 1'000'000'000;
    // Waits on the fence of the frame before, for at most one second: ending frame 3 waits for
    // frame 2. The first call has none to wait for.
    if (lastFrameFence_) {
        auto* fence = static_cast<GLsync>(lastFrameFence_);
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, oneSecond);
        glDeleteSync(fence);
    }
    lastFrameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the new fence to the GPU instead of leaving it queued.
    glFlush();
}
