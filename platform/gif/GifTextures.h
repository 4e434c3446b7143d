#pragma once
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "platform/gif/GifDecoder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One frame of an animation as the game draws it.
struct GifTextureFrame {
    std::shared_ptr<Texture2D> texture;
    float delaySeconds = 0.0f;
};

// What a decode hands back: the frames with the animation's loop count (0 = forever, -1 = none given) and size.
struct GifTextureList {
    std::vector<GifTextureFrame> frames;
    int loopCount = -1;
    int width = 0;
    int height = 0;
};

// The GIF decoder the game uses: bytes in, textures out, one frame composed per game frame so a long GIF
// does not stall the screen. A refused GIF (damaged, or past the limits) is a warning in the log and a
// result with no frame list.
class GifTextures {
public:
    using Done = std::function<void(std::optional<GifTextureList>)>;

    // `verbose` logs each decoded frame.
    static Routine decode(std::vector<std::uint8_t> bytes, FilterMode filter, TextureWrapMode wrap, bool verbose,
                          Done done, GifLimits limits = {});

    // The texture of one composed frame (rows turned to the texture's bottom-first order).
    static std::shared_ptr<Texture2D> toTexture(const GifPixels& pixels, int width, int height, FilterMode filter,
                                                TextureWrapMode wrap);
};
