#pragma once
#include "platform/gif/GifTextures.h"

#include <optional>
#include <string>
#include <vector>

// One GIF house ad in memory: the promoted app's package name and the frames. Creating one stores it in the
// cache as numbered PNG frames and a description, never overwriting what is there.
class MyGifManager {
public:
    static inline const std::string Key = "_gif_";
    static inline const std::string TextureExtention = ".png";

    // What the description file of a stored GIF says.
    struct Description {
        std::string name;
        int id = 0;
        int count = 0;
        int width = 0;
        int height = 0;
        std::vector<float> delays;
    };

    std::string Name;
    int ID = 0;
    std::vector<GifTextureFrame> MyGif;
    // The number of frames.
    int LoopCount = 0;
    int Width = 0;
    int Height = 0;

    MyGifManager(std::string name, int id, std::vector<GifTextureFrame> frames, int loopCount, int width, int height);

    // Cache base path of a GIF ("…/<name>_gif_"), or none when the name is refused.
    static std::optional<std::string> base(const std::string& name);
    // Stored: frame 0 is in the cache.
    static bool stored(const std::string& name);
    static std::optional<Description> readDescription(const std::string& name);
    // Frame k from the cache, or none when that file is missing or does not decode.
    static std::optional<GifTextureFrame> readFrame(const std::string& base, int k, int width, int height, float delay);

private:
    void writeCache() const;
};
