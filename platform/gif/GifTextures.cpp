/*
 * Turns GIF bytes into textures spread over several game frames. decode is a coroutine that takes
 * a composed picture from the decoder, makes a texture of it and waits for the next game frame. At
 * the end it calls done once, with the full list or with nothing.
 */
#include "platform/gif/GifTextures.h"

#include "engine/core/Debug.h"

#include <cstring>

std::shared_ptr<Texture2D> GifTextures::toTexture(const GifPixels& pixels, int width, int height, FilterMode filter,
                                                  TextureWrapMode wrap) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(pixels.rgba.size());
    // With three rows, row 0 goes to place 2, row 1 stays and row 2 goes to place 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(bottomFirst.data() + row * static_cast<std::size_t>(height - 1 - y),
                    pixels.rgba.data() + row * static_cast<std::size_t>(y), row);
    auto texture = Texture2D::create(width, height);
    texture->setPixels(std::move(bottomFirst));
    texture->setFilterMode(filter);
    texture->setWrapMode(wrap);
    texture->apply();
    return texture;
}

Routine GifTextures::decode(std::vector<std::uint8_t> bytes, FilterMode filter, TextureWrapMode wrap, bool verbose,
                            Done done, GifLimits limits) {
    // The decoder holds a span into bytes across the waits, so bytes is taken by value and lives
    // as long as the coroutine.
    GifDecoder decoder(bytes, limits);
    GifTextureList list;
    if (decoder.open()) {
        list.width = decoder.width();
        list.height = decoder.height();
        while (auto frame = decoder.next()) {
            list.frames.push_back({toTexture(*frame, list.width, list.height, filter, wrap), frame->delaySeconds});
            if (verbose)
                Debug::log("GIF frame " + std::to_string(list.frames.size() - 1) + " decoded, delay " +
                           std::to_string(frame->delaySeconds) + " s");
            co_await WaitForNextFrame{};
        }
    }
    if (!decoder.error().empty()) {
        Debug::logWarning("GIF refused: " + decoder.error());
        // Textures made before the fault are dropped with the list.
        done(std::nullopt);
        co_return;
    }
    list.loopCount = decoder.loopCount();
    done(std::move(list));
}
