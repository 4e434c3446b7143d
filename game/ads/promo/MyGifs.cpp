/*
 * Holds the loaded GIFs as a plain list searched by name. Lookups try memory first and the cache
 * second, and a GIF loaded by Get is appended, so the next request for it is answered from memory.
 */
#include "game/ads/promo/MyGifs.h"

#include "engine/core/Debug.h"

void MyGifs::AddGif(const std::string& name, int id, std::vector<GifTextureFrame> frames, int loopcount, int width,
                    int height) {
    allGifs.push_back(std::make_shared<MyGifManager>(name, id, std::move(frames), loopcount, width, height));
}

// The cache folder is looked at only when the GIF is not in memory.
bool MyGifs::Exists(const std::string& name) const { return inMemory(name) || MyGifManager::stored(name); }

std::shared_ptr<MyGifManager> MyGifs::inMemory(const std::string& name) const {
    // AddGif does not check for duplicates; with two GIFs of one name, the earlier is returned.
    for (const auto& gif : allGifs)
        if (gif->Name == name) return gif;
    return nullptr;
}

std::shared_ptr<MyGifManager> MyGifs::Get(const std::string& name) {
    if (auto gif = inMemory(name)) {
        Debug::log("called");
        return gif;
    }
    // All frames are read before this returns, so a long GIF holds up the caller.
    const auto description = MyGifManager::readDescription(name);
    const auto base = MyGifManager::base(name);
    if (!description || !base) return nullptr;
    std::vector<GifTextureFrame> frames;
    std::size_t delayLine = 0;
    for (int k = 0; k < description->count; ++k) {
        const float delay = delayLine < description->delays.size() ? description->delays[delayLine] : 0.0f;
        if (auto frame = MyGifManager::readFrame(*base, k, description->width, description->height, delay)) {
            frames.push_back(std::move(*frame));
            ++delayLine;
        }
    }
    AddGif(name, description->id, std::move(frames), description->count, description->width, description->height);
    // AddGif has just appended the GIF, so the last entry is the one loaded here.
    return allGifs.back();
}
