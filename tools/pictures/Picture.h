#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// An RGBA picture with the few drawing operations the start-up's pictures need.
class Picture {
public:
    using Colour = std::array<std::uint8_t, 4>;

    Picture(int width, int height);

    void fill(int x0, int y0, int x1, int y1, Colour colour);
    // A filled circle about (cx, cy).
    void disc(int cx, int cy, int radius, Colour colour);
    // A stroke from (x0, y0) to (x1, y1), `radius` pixels either side, with round ends.
    void line(int x0, int y0, int x1, int y1, int radius, Colour colour);
    // A filled rectangle inside a border of `thickness` pixels.
    void frame(int x0, int y0, int x1, int y1, int thickness, Colour border, Colour inside);
    // One line of text, `scale` times the built-in font's size, centred on `centreX`.
    void text(const std::string& line, int centreX, int top, int scale, Colour colour);
    int textWidth(const std::string& line, int scale) const;

    bool writePng(const std::string& path) const;
    bool writeJpeg(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};
