#pragma once
#include <cstdint>
#include <vector>

// The frame the renderer draws into: an RGBA8 colour texture with a depth buffer, of any size.
class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Makes it `width` × `height` (keeping it when the size is unchanged) and draws into it from now on.
    void bind(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA8, bottom row first.
    std::vector<std::uint8_t> readPixels() const;
    // Copies the frame onto the window's own framebuffer.
    void blitToWindow(int windowWidth, int windowHeight) const;

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};
