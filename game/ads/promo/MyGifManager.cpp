/*
 * Keeps a GIF's frames in memory and mirrors them to the cache as one PNG per frame plus a text
 * description. The constructor writes the cache; readDescription and readFrame are the way back,
 * and a caller needs the description first because it gives the frame count and the size that
 * readFrame takes. For a package "a.b" the files are "a.b_gif_0.png", "a.b_gif_1.png" and so on,
 * and "a.b_gif_.txt".
 */
#include "game/ads/promo/MyGifManager.h"

#include "engine/core/Debug.h"
#include "game/ads/promo/PromoCache.h"

#include <charconv>
#include <sstream>

namespace {

// to_chars ignores the locale and writes the shortest text that reads back as the same float, so
// 0.1f is stored as "0.1" and parse recovers it exactly.
std::string decimal(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template <class T>
bool parse(const std::string& line, T& out) {
    const auto result = std::from_chars(line.data(), line.data() + line.size(), out);
    // The number must fill the whole line: "12" is accepted, "12px" is not.
    return result.ec == std::errc{} && result.ptr == line.data() + line.size();
}

}  // namespace

MyGifManager::MyGifManager(std::string name, int id, std::vector<GifTextureFrame> frames, int loopCount, int width,
                           int height)
    : Name(std::move(name)), ID(id), MyGif(std::move(frames)), LoopCount(loopCount), Width(width), Height(height) {
    writeCache();
}

std::optional<std::string> MyGifManager::base(const std::string& name) { return PromoCache::path(name, Key); }

bool MyGifManager::stored(const std::string& name) {
    // Asking refusal first answers false for a bad name without the log line that base would
    // cause.
    const auto b = PromoCache::refusal(name).empty() ? base(name) : std::nullopt;
    return b && PromoCache::exists(*b + "0" + TextureExtention);
}

void MyGifManager::writeCache() const {
    const auto b = base(Name);
    if (!b) return;
    std::string description = Name + "\n" + std::to_string(ID) + "\n" + std::to_string(LoopCount) + "\n" +
                              std::to_string(Width) + "\n" + std::to_string(Height);
    int k = 0;
    for (const auto& frame : MyGif) {
        const std::string file = *b + std::to_string(k) + TextureExtention;
        // The number rises only after a successful write, so file numbers have no gaps. If frame 0
        // is already stored it stays at 0, and no frame is encoded or written.
        if (!PromoCache::exists(file) &&
            PromoCache::write(file, frame.texture->encodeToPNG(Texture2D::fastestPngLevel)))
            ++k;
        description += "\n" + decimal(frame.delaySeconds);
    }
    if (!PromoCache::exists(*b + ".txt")) PromoCache::write(*b + ".txt", description);
}

std::optional<MyGifManager::Description> MyGifManager::readDescription(const std::string& name) {
    const auto b = base(name);
    const auto bytes = b ? PromoCache::read(*b + ".txt") : std::nullopt;
    if (!bytes) return std::nullopt;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    Description d;
    const GifLimits limits;
    // These bounds are checked before callers size textures or loop over frames with the numbers.
    if (lines.size() < 5 || !parse(lines[1], d.id) || !parse(lines[2], d.count) || !parse(lines[3], d.width) ||
        !parse(lines[4], d.height) || d.count < 0 || d.count > limits.maxFrames || d.width <= 0 || d.height <= 0 ||
        d.width > limits.maxSide || d.height > limits.maxSide) {
        Debug::logWarning("The stored GIF " + name + " has a damaged description");
        return std::nullopt;
    }
    d.name = lines[0];
    for (std::size_t i = 5; i < lines.size(); ++i) {
        float delay = 0.0f;
        // An unreadable delay becomes 0 instead of being dropped, which keeps the later delays in
        // their positions.
        d.delays.push_back(parse(lines[i], delay) ? delay : 0.0f);
    }
    return d;
}

std::optional<GifTextureFrame> MyGifManager::readFrame(const std::string& base, int k, int width, int height,
                                                       float delay) {
    const auto bytes = PromoCache::read(base + std::to_string(k) + TextureExtention);
    if (!bytes) return std::nullopt;
    auto texture = Texture2D::create(width, height);
    // The same filter and wrap modes that MyGifHandler requests when it decodes a download.
    texture->setFilterMode(FilterMode::Point);
    texture->setWrapMode(TextureWrapMode::Clamp);
    if (!texture->loadImage(*bytes)) return std::nullopt;
    return GifTextureFrame{texture, delay};
}
