/*
 * Holds pictures in memory, decodes them from PNG or JPEG and encodes them to PNG. A load resolves
 * the path, looks in the table of loaded textures, and only then reads and decodes the file.
 * Decoding checks the chunk lengths, then the size in the header, and replaces the pixels last, so
 * a refused picture changes nothing. Rows are flipped on the way in and out, because image files
 * start at the top and textures at the bottom. Changes are announced through the revision that
 * apply() raises.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

// Zeroed memory: on a corrupt JPEG whose scan names a Huffman table it never defined, the decoder would
// otherwise index with whatever the heap held there and read far outside its tables.
#define STBI_MALLOC(size) std::calloc(1, size)
// stb_image wants its three memory macros defined together, and they must belong to one allocator,
// since a block from one is passed to the others.
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#include <zlib.h>

namespace {

// The level of the PNG being written on this thread.
thread_local int pngLevel = Texture2D::defaultPngLevel;

// stb's PNG writer deflates through zlib, several times faster than stb's own compressor for the same size.
unsigned char* deflateWithZlib(unsigned char* data, int length, int* outLength, int /*stbQuality*/) {
    // The worst-case size, so the output cannot run out of room. compress2 then overwrites it with
    // the length actually used.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, static_cast<uLong>(length), pngLevel) != Z_OK) {
        // Freeing null is harmless, so one branch serves both failures. The null result makes the
        // PNG writer give up.
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    // The writer takes ownership and releases the block with free, its default, hence malloc
    // above.
    return out;
}

}  // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// Must be defined before the include below. The hook's signature has no place for a zlib level, so
// that travels in pngLevel.
#define STBIW_ZLIB_COMPRESS deflateWithZlib
#include <stb/stb_image_write.h>

namespace {

// Ids are not reused within the process, so a new texture cannot be mistaken for a destroyed one.
// Atomic, so that textures made on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};

// Keyed by resolved path. The table holds strong references, so a loaded texture lives at least
// until the reset below.
std::map<std::string, std::shared_ptr<Texture2D>>& loadedTextures() {
    static std::map<std::string, std::shared_ptr<Texture2D>> textures;
    return textures;
}

const ClassState::Registrar resetLoaded{[] { loadedTextures().clear(); }};

// Rounds to the nearest step: 0.5 becomes 128, which reads back as about 0.502.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
float toFloat(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }

std::string resolve(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return Application::dataPath() + "/" + path;
}

bool readFile(const std::string& file, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Rows swapped top for bottom: image files start at the top row, textures at the bottom one.
std::vector<std::uint8_t> flipRows(const std::uint8_t* data, int width, int height) {
    // Widened before multiplying, so the byte counts are not computed in int. In a picture three
    // rows high, row 0 goes to row 2 and row 1 stays.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + row * static_cast<size_t>(height - 1 - y), data + row * static_cast<size_t>(y),
                    row);
    return flipped;
}

// Appends because the writer may deliver its output in several pieces.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// A side below 1 becomes 1, so there is at least one pixel for offsetOf to clamp to. The buffer is
// sized from the members, which are declared before it and so already hold the clamped values.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(nextTextureId++) {}

std::shared_ptr<Texture2D> Texture2D::create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

std::shared_ptr<Texture2D> Texture2D::load(const std::string& path) {
    std::string error;
    auto texture = tryLoad(path, error);
    if (!texture) Debug::logError(error);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::tryLoad(const std::string& path, std::string& error) {
    const std::string file = resolve(path);
    // Callers share one object: an edit by one is seen by all, and the name stays that of the
    // first load.
    if (const auto it = loadedTextures().find(file); it != loadedTextures().end()) return it->second;
    std::vector<std::uint8_t> bytes;
    if (!readFile(file, bytes)) {
        error = "Texture " + file + ": no such file";
        return nullptr;
    }
    // The 1 × 1 size is a placeholder that loadImage replaces.
    auto texture = create(1, 1);
    if (!texture->loadImage(bytes)) {
        error = "Texture " + file + ": not a PNG or JPEG image";
        return nullptr;
    }
    texture->setName(path);
    // Stored only after decoding succeeds, so a failed file is tried again at the next request.
    loadedTextures()[file] = texture;
    return texture;
}

// In a texture 4 wide, pixel (1, 2) starts at byte (2 × 4 + 1) × 4 = 36.
size_t Texture2D::offsetOf(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

Color Texture2D::getPixel(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + offsetOf(x, y);
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), toFloat(p[3])};
}

void Texture2D::setPixel(int x, int y, const Color& color) {
    // Unlike getPixel, this ignores outside coordinates; clamping them would paint the edge by
    // mistake.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + offsetOf(x, y);
    p[0] = toByte(color.r);
    p[1] = toByte(color.g);
    p[2] = toByte(color.b);
    p[3] = toByte(color.a);
}

bool Texture2D::setPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) return false;
    // Does not raise the revision: the caller calls apply() when its edits are done.
    pixels_ = std::move(rgba);
    return true;
}

void Texture2D::fill(const Color& color) {
    const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(pixels_.data() + i, rgba, 4);
}

void Texture2D::reinitialize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    apply();
}

namespace {

// The PNG decoder sizes its buffer from each chunk's stated length before reading it, so a few bytes could
// make it allocate gigabytes: every chunk must fit in the bytes there are.
bool pngChunksFit(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Anything without the PNG signature passes, since JPEG has no such chunks and the decoder
    // judges it.
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return true;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        // The length is big-endian and held in 64 bits, so adding 12 to even the largest value
        // cannot wrap round.
        const std::uint64_t length =
            (std::uint64_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
        // The 12 bytes are the length, the type and the checksum, four each. A first chunk with 13
        // bytes of data takes 25, so the next starts at 8 + 25 = 33.
        if (length + 12 > bytes.size() - at) return false;
        // Bytes after the end chunk are not checked.
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) break;
        at += length + 12;
    }
    return true;
}

}  // namespace

bool Texture2D::loadImage(const std::vector<std::uint8_t>& bytes) {
    // The decoder takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!pngChunksFit(bytes)) {
        Debug::logWarning("Texture2D: a PNG chunk runs past the end of the picture; not decoded");
        return false;
    }
    // The header says how big the picture is: a huge one is refused before any pixel is decoded.
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) return false;
    if (width > maximumSide || height > maximumSide) {
        Debug::logWarning("Texture2D: a " + std::to_string(width) + "x" + std::to_string(height) +
                          " picture is larger than " + std::to_string(maximumSide) + " pixels a side; not decoded");
        return false;
    }
    // The last argument asks for four channels whatever the file holds, which flipRows and the
    // pixel layout rely on.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
    if (!decoded) return false;
    // Nothing in the texture has changed up to here, so each earlier return leaves it as it was.
    pixels_ = flipRows(decoded, width, height);
    stbi_image_free(decoded);
    width_ = width;
    height_ = height;
    apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG(int level) const {
    const std::vector<std::uint8_t> topFirst = flipRows(pixels_.data(), width_, height_);
    std::vector<std::uint8_t> png;
    // Out-of-range levels are clamped, so 0 becomes 1 and 20 becomes 9. The variable is per
    // thread, so encoders running side by side keep their own levels.
    pngLevel = std::clamp(level, fastestPngLevel, smallestPngLevel);
    // When encoding fails the callback gets no bytes, so the caller receives an empty vector.
    stbi_write_png_to_func(appendBytes, &png, width_, height_, 4, topFirst.data(), width_ * 4);
    pngLevel = defaultPngLevel;
    return png;
}

void Texture2D::setFilterMode(FilterMode mode) {
    filterMode_ = mode;
    // Raises the revision though no pixel changed, so that whoever compares revisions notices the
    // new mode.
    apply();
}

void Texture2D::setWrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    apply();
}

bool FieldCodec<std::shared_ptr<Texture2D>>::read(const Value& v, std::shared_ptr<Texture2D>& out,
                                                  FieldReadContext& c) {
    out = nullptr;
    if (v.isNull() || (v.isScalar() && v.text().empty())) return true;
    if (!v.isScalar()) return c.error(v, "expected a texture path, found " + v.describe()), false;
    std::string error;
    // Uses tryLoad rather than load so that the reason is reported against the value being read
    // instead of going to the log.
    out = Texture2D::tryLoad(v.text(), error);
    if (!out) return c.error(v, error), false;
    return true;
}
