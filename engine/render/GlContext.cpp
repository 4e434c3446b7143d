/*
 * Opens an SDL window with its GL context and recycles it through a single slot, keptContext.
 * Letting go of a Handle runs Keeper, which parks the context there; the next create takes it out
 * again if its offscreen kind matches, or destroys it and starts afresh. The slot is a plain
 * global without locking, so creation and release belong on one thread.
 */
#include "engine/render/GlContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <utility>

namespace {

// Outlives every static destructor on purpose: see GlContext.
GlContext* keptContext = nullptr;

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void askForCoreProfile() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool startVideo(bool offscreen, std::string& error) {
    // The driver is chosen when video starts, so the hint has to come first; it overrides the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL counts these starts, so each success needs one matching quit, made by the destructor or
    // by the failure paths in create.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

void GlContext::Keeper::operator()(GlContext* context) const {
    if (keptContext) {
        // A second context alive at the same time goes for good.
        std::unique_ptr<GlContext> surplus(context);
        return;
    }
    if (!context->offscreen_) SDL_HideWindow(context->window_);
    keptContext = context;
}

GlContext::Handle GlContext::create(const Options& options, std::string& error) {
    // The kept context serves again when it is of the kind asked for; one of the other kind goes.
    if (keptContext && keptContext->offscreen_ != options.offscreen) {
        // Destroyed at the end of this block, before startVideo runs, so that video can shut down
        // and start again with the other driver.
        const std::unique_ptr<GlContext> otherKind(std::exchange(keptContext, nullptr));
    }
    if (keptContext) {
        // The slot is emptied as the context goes out, so letting go of the handle later finds
        // room to park it again.
        Handle kept(std::exchange(keptContext, nullptr));
        kept->reuse(options);
        return kept;
    }
    if (!startVideo(options.offscreen, error)) return nullptr;
    askForCoreProfile();
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Creating the context also makes it current, which the version query needs. 33 stands for
    // 3.3.
    if (!context || epoxy_gl_version() < 33) {
        // The error text is taken before the cleanup calls, which could replace it.
        error = context ? "OpenGL 3.3 is not available" : std::string("GL context: ") + SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // make_unique yields the default deleter, so the pointer is released and wrapped again with
    // Keeper.
    return Handle(std::make_unique<GlContext>(window, context, options.offscreen).release());
}

GlContext::GlContext(SDL_Window* window, void* context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {}

GlContext::~GlContext() {
    // Undone in reverse order of creation: context, window, then video.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

void GlContext::reuse(const Options& options) {
    // Must come first, because the swap interval applies to the current context. GL state and the
    // icon stay as the previous user left them.
    makeCurrent();
    SDL_SetWindowTitle(window_, options.title.c_str());
    SDL_SetWindowSize(window_, options.width, options.height);
    if (!offscreen_) SDL_ShowWindow(window_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

void GlContext::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlContext::resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void GlContext::setIcon(int width, int height, const unsigned char* rgba) {
    // The surface borrows the caller's pixels, at four bytes each with no padding between rows.
    // SDL copies them for the icon, so rgba need not outlive this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void GlContext::swap() { SDL_GL_SwapWindow(window_); }

std::string GlContext::rendererName() const {
    // glGetString can return null, for instance with no current context, and building a string
    // from null is undefined.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(renderer ? renderer : "?") + " (OpenGL " + (version ? version : "?") + ")";
}
