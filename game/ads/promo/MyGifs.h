#pragma once
#include "game/ads/promo/MyGifManager.h"

#include <memory>
#include <string>
#include <vector>

// The GIF house ads in memory, in load order.
class MyGifs {
public:
    std::vector<std::shared_ptr<MyGifManager>> allGifs;

    // Creates the GIF (which stores it in the cache) and appends it.
    void AddGif(const std::string& name, int id, std::vector<GifTextureFrame> frames, int loopcount, int width,
                int height);
    // In memory, or stored.
    bool Exists(const std::string& name) const;
    std::shared_ptr<MyGifManager> inMemory(const std::string& name) const;
    // From memory, or loaded from the cache at once and appended; none when it is not stored.
    std::shared_ptr<MyGifManager> Get(const std::string& name);
};
