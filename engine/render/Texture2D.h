#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA8 picture in memory, bottom row first (pixel 0, 0 is the bottom-left corner). Pixel edits reach the
// screen after apply(); loading an image applies by itself. Textures are shared by materials and sprites.
class Texture2D {
public:
    Texture2D(int width, int height);

    static std::shared_ptr<Texture2D> create(int width, int height);
    // A PNG or JPEG by path from the assets folder, or absolute; loaded once per runtime. Null, with the
    // reason logged, when the file is missing or cannot be decoded.
    static std::shared_ptr<Texture2D> load(const std::string& path);
    // As load, with the reason in `error` instead of the log.
    static std::shared_ptr<Texture2D> tryLoad(const std::string& path, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Coordinates outside the picture are clamped to its edge.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color& color);
    // Width × height × 4 bytes, bottom row first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // False, changing nothing, when the size is not width × height × 4.
    bool setPixels(std::vector<std::uint8_t> rgba);
    void fill(const Color& color);
    // A new size; the content becomes transparent black.
    void reinitialize(int width, int height);
    void apply() { ++revision_; }

    // The widest and tallest picture loadImage decodes.
    static constexpr int maximumSide = 4096;

    // Decodes PNG or JPEG bytes and takes the image's size. Bytes that do not decode, and a picture larger
    // than maximumSide on either side (refused from its header, with a warning), leave the texture as it was
    // and return false.
    bool loadImage(const std::vector<std::uint8_t>& bytes);
    // Deflate levels: 1 is the fastest, 9 the smallest.
    static constexpr int fastestPngLevel = 1;
    static constexpr int defaultPngLevel = 6;
    static constexpr int smallestPngLevel = 9;
    std::vector<std::uint8_t> encodeToPNG(int level = defaultPngLevel) const;

    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode);

    // For the renderer: which texture this is, and which version of its pixels.
    std::uint64_t id() const { return id_; }
    int revision() const { return revision_; }

private:
    size_t offsetOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t id_;
    int revision_ = 0;
};

template <>
struct EnumNames<FilterMode> {
    static std::vector<std::pair<std::string_view, FilterMode>> all() {
        return {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Bilinear}};
    }
};

template <>
struct EnumNames<TextureWrapMode> {
    static std::vector<std::pair<std::string_view, TextureWrapMode>> all() {
        return {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}};
    }
};

// Scene files name a texture by its path in the assets folder ("pictures/coin.png").
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> : PlainCopy<std::shared_ptr<Texture2D>> {
    static bool read(const Value& v, std::shared_ptr<Texture2D>& out, FieldReadContext& c);
};
