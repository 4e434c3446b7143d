#pragma once
#include <memory>
#include <string>

struct SDL_Window;

// An SDL window with an OpenGL 3.3 core context, current on this thread. Offscreen, the window is never
// shown and SDL's offscreen video driver stands in for a display.
//
// A context that is let go is kept for the next renderer that asks for one, for the life of the process:
// making a context takes a tenth of a second, and the GL driver does not free all of one when it goes.
class GlContext {
public:
    struct Options {
        bool offscreen = true;
        std::string title;
        int width = 1280;
        int height = 720;
        bool vsync = false;
    };
    // Keeps the context for the next renderer instead of destroying it.
    struct Keeper {
        void operator()(GlContext* context) const;
    };
    using Handle = std::unique_ptr<GlContext, Keeper>;

    // The kept context when it suits, else a new one; null, with the reason in `error`, when SDL video or
    // the GL context cannot be started.
    static Handle create(const Options& options, std::string& error);
    // Takes over a window and its GL context.
    GlContext(SDL_Window* window, void* context, bool offscreen);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void makeCurrent() const;
    // The drawable size of the window in pixels.
    void drawableSize(int& width, int& height) const;
    void resize(int width, int height);
    // The window's icon, from RGBA rows top first.
    void setIcon(int width, int height, const unsigned char* rgba);
    void swap();
    std::string rendererName() const;

private:
    void reuse(const Options& options);

    SDL_Window* window_;
    void* context_;
    bool offscreen_;
};
