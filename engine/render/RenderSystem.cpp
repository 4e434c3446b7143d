/*
 * Owns the GL renderer and runs it once per frame. The constructor settles the Screen's size and
 * starts the backend; each render then matches window and Screen, draws, writes the screenshots
 * that are wanted, and presents or ends the frame. If the backend cannot start, gl_ stays null and
 * the system carries on as if nothing were to be drawn.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// Float sums of frame times land a hair under a multiple of the period; count those as reached.
constexpr double timeTolerance = 1e-9;

// Zero padding makes names sort in frame order: frame 42 becomes frame-000042.png.
std::string numberedShot(const std::string& folder, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    return path.is_absolute() ? path.string()
                              : (std::filesystem::path(Application::persistentDataPath()) / path).string();
}

}  // namespace

RenderSystem::RenderSystem() : RenderSystem(Settings{}) {}

RenderSystem::RenderSystem(Settings settings) : settings_(std::move(settings)) {
    // Must come before start, which takes the window's size from the Screen. Both sides have to be
    // above 0, or the Screen keeps its size.
    if (settings_.width > 0 && settings_.height > 0)
        Screen::setResolution(settings_.width, settings_.height, Screen::fullScreen());
    // The first periodic shot comes one full period in, not at time 0.
    nextScreenshotAt_ = settings_.screenshotEverySeconds;
    if (settings_.backend != RenderBackend::None) start();
}

// Defined here because the header only forward-declares GlRenderer, and unique_ptr needs the
// complete type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::start() {
    GlContext::Options options;
    options.offscreen = settings_.backend == RenderBackend::Offscreen;
    options.title = settings_.title;
    // Also remembered as the starting point from which followScreenSize detects changes.
    options.width = windowWidth_ = Screen::width();
    options.height = windowHeight_ = Screen::height();
    options.vsync = settings_.vsync;
    std::string error;
    gl_ = GlRenderer::create(options, error);
    if (!gl_) {
        Debug::logWarning("Render: cannot draw (" + error + "); nothing will be drawn");
        return;
    }
    rendererName_ = gl_->context().rendererName();
    if (settings_.backend == RenderBackend::Window && !settings_.icon.empty()) showIcon();
}

void RenderSystem::showIcon() {
    std::string error;
    const std::shared_ptr<Texture2D> icon = Texture2D::tryLoad(settings_.icon, error);
    if (!icon) {
        Debug::logWarning("Render: no window icon (" + error + ")");
        return;
    }
    // Textures keep their bottom row first; the window wants the top one.
    const int w = icon->width(), h = icon->height();
    const std::vector<std::uint8_t>& pixels = icon->pixels();
    std::vector<std::uint8_t> rows(pixels.size());
    // Four bytes per pixel. In an icon 3 rows high, output row 0 is copied from source row 2.
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
                    rows.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    gl_->context().setIcon(w, h, rows.data());
}

// Can differ from the settings, which keep the backend that was asked for.
RenderBackend RenderSystem::backend() const { return gl_ ? settings_.backend : RenderBackend::None; }

int RenderSystem::drawCalls() const { return gl_ ? gl_->drawCalls() : 0; }

void RenderSystem::finish() const {
    if (gl_) gl_->finish();
}

// The game sets the Screen's size; a person resizing the window sets it too.
void RenderSystem::followScreenSize() {
    if (settings_.backend != RenderBackend::Window) return;
    // A Screen size that differs from the remembered one was changed by the game, and this wins
    // over a window resized in the same frame.
    if (Screen::width() != windowWidth_ || Screen::height() != windowHeight_) {
        gl_->context().resize(Screen::width(), Screen::height());
    } else {
        int width = 0, height = 0;
        gl_->context().drawableSize(width, height);
        // A drawable size of 0 is ignored, so the Screen keeps its last usable size.
        if (width > 0 && height > 0 && (width != windowWidth_ || height != windowHeight_))
            Screen::setResolution(width, height, Screen::fullScreen());
    }
    // Remembers the size now in force; without this the same change would be applied again next
    // frame.
    windowWidth_ = Screen::width();
    windowHeight_ = Screen::height();
}

void RenderSystem::render() {
    if (!gl_) return;
    followScreenSize();
    gl_->drawFrame(std::max(Screen::width(), 1), std::max(Screen::height(), 1));
    ++framesDrawn_;
    lastDrawnFrame_ = Time::frameCount();
    // These requests came before the frame was drawn and waited for it.
    for (const std::string& path : pending_) writeScreenshot(path);
    pending_.clear();
    takeDueScreenshot();
    if (settings_.backend == RenderBackend::Window)
        gl_->present();
    else
        gl_->endOffscreenFrame();
}

void RenderSystem::takeDueScreenshot() {
    if (settings_.screenshotFolder.empty() || settings_.screenshotEverySeconds <= 0.0) return;
    if (Time::realtimeExact() + timeTolerance < nextScreenshotAt_) return;
    // Moves past every missed period, so a long frame gives one picture, not several: with a
    // period of 1, a shot due at 2 and the time at 4.5, the next is due at 5.
    while (nextScreenshotAt_ <= Time::realtimeExact() + timeTolerance)
        nextScreenshotAt_ += settings_.screenshotEverySeconds;
    writeScreenshot(numberedShot(settings_.screenshotFolder, Time::frameCount()));
}

// True means the request was accepted, not that the file was written; only screenshotsWritten_
// tells of successful saves.
bool RenderSystem::requestScreenshot(const std::string& path) {
    if (!gl_) return false;
    // This frame's picture already exists; queueing the request would capture the next frame
    // instead.
    if (lastDrawnFrame_ == Time::frameCount())
        writeScreenshot(path);
    else
        pending_.push_back(path);
    return true;
}

void RenderSystem::writeScreenshot(const std::string& path) {
    if (const auto frame = readFrame(); frame && Screenshot::save(*frame, path)) ++screenshotsWritten_;
}

std::shared_ptr<Texture2D> RenderSystem::readFrame() const {
    if (!gl_ || framesDrawn_ == 0) return nullptr;
    auto frame = Texture2D::create(gl_->frameWidth(), gl_->frameHeight());
    std::vector<std::uint8_t> pixels = gl_->readPixels();
    // Every fourth byte is alpha. Blending can leave it below full, which would make the saved
    // picture partly see-through.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    frame->setPixels(std::move(pixels));
    frame->apply();
    return frame;
}
