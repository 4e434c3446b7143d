#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct GifFileType;
struct ColorMapObject;

// What a GIF may cost before it is refused: a hostile file must not make us allocate without bound.
struct GifLimits {
    int maxSide = 4096;
    int maxFrames = 1000;
    std::size_t maxDecodedBytes = std::size_t{256} << 20;
};

// One composed picture of an animation: the whole canvas as RGBA8, top row first.
struct GifPixels {
    std::vector<std::uint8_t> rgba;
    float delaySeconds = 0.0f;
};

// Decodes a GIF one composed frame at a time, so a caller can spread the work over several frames of the
// game. Frames are composed as players expect: each frame's rectangle over what the previous frame's
// disposal left, transparent pixels showing what lies beneath, a local colour table over the global one,
// interlaced rows put back in order. Any fault or exceeded limit ends the decode with an error and the
// frames decoded so far are not to be shown.
class GifDecoder {
public:
    explicit GifDecoder(std::span<const std::uint8_t> bytes, GifLimits limits = {});
    ~GifDecoder();
    GifDecoder(const GifDecoder&) = delete;
    GifDecoder& operator=(const GifDecoder&) = delete;

    // Reads the header and the logical screen; false (with error()) when they are unusable.
    bool open();
    // Composes the next frame; nothing once the file ends (finished()) or on a fault (error()).
    std::optional<GifPixels> next();

    bool finished() const { return finished_; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The animation's repeat count from its looping extension (0 = forever), or -1 when it has none.
    int loopCount() const { return loopCount_; }
    int frameCount() const { return frameCount_; }

    // Every frame of a whole file, or nothing with the reason in `error`.
    struct Animation {
        std::vector<GifPixels> frames;
        int loopCount = -1;
        int width = 0;
        int height = 0;
    };
    static std::optional<Animation> decodeAll(std::span<const std::uint8_t> bytes, std::string& error,
                                              GifLimits limits = {});

private:
    struct Control {
        int disposal = 0;
        int transparentIndex = -1;
        float delaySeconds = 0.0f;
    };
    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
    };

    bool fail(std::string reason);
    bool readExtension();
    std::optional<GifPixels> readFrame();
    bool readIndices(const Rect& rect, bool interlaced, std::vector<std::uint8_t>& indices);
    void paint(const Rect& rect, const std::vector<std::uint8_t>& indices, const ColorMapObject& colours);
    static int readSource(GifFileType* gif, unsigned char* out, int length);
    void dispose();

    // What giflib reads from: the bytes and how far it has come.
    struct Source {
        std::span<const std::uint8_t> bytes;
        std::size_t offset = 0;
    };

    Source source_;
    GifLimits limits_;
    GifFileType* gif_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int loopCount_ = -1;
    int frameCount_ = 0;
    bool finished_ = false;
    std::string error_;
    Control control_;
    Control lastControl_;
    Rect lastRect_;
    std::vector<std::uint8_t> canvas_;
    std::vector<std::uint8_t> beforeLast_;
};
