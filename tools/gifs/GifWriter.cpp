/*
 * Encodes a GifSpec into an in-memory GIF through giflib. The writer first checks each frame's
 * pixel count, then opens an encoder whose output callback appends to a local byte vector. The
 * screen descriptor goes first, then the optional loop extension, then the frames in order; the
 * first step that fails makes the later ones be skipped. The encoder is closed either way, and a
 * failed run returns no bytes but sets the error text.
 */
#include "tools/gifs/GifWriter.h"

#include <gif_lib.h>

#include <memory>

namespace {

// giflib calls this for its output; UserData is the vector handed to EGifOpen. It compares the
// returned count with the length it asked for, so anything less would count as a write error.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// giflib wants a power-of-two table of 2 to 256 entries; the unused tail is black.
struct ColourMap {
    // Stays null for an empty colour list, which giflib takes as "no table here".
    ColorMapObject* map = nullptr;
    explicit ColourMap(const std::vector<GifColour>& colours) {
        if (colours.empty()) return;
        // Doubles until the colours fit: 1 colour gives 2 entries, 5 give 8 and 15 give 16.
        int size = 2;
        while (size < static_cast<int>(colours.size())) size *= 2;
        std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < colours.size(); ++i) entries[i] = {colours[i].r, colours[i].g, colours[i].b};
        // giflib copies the entries, so the vector may go out of scope.
        map = GifMakeMapObject(size, entries.data());
    }
    ~ColourMap() { GifFreeMapObject(map); }
    // A copy would free the same map twice.
    ColourMap(const ColourMap&) = delete;
    ColourMap& operator=(const ColourMap&) = delete;
};

// Lists rows in the order they must be stored, since giflib does not reorder interlaced lines
// itself. Ten interlaced rows come out as 0 8, 4, 2 6, 1 3 5 7 9.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int starts[] = {0, 4, 2, 1};
    constexpr int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

// The count is stored low byte first, so 300 becomes 44, 1. Zero means loop forever, and bits
// above the sixteenth are dropped.
bool putLoop(GifFileType* gif, int loopCount) {
    const GifByteType loop[] = {1, static_cast<GifByteType>(loopCount & 0xff),
                                static_cast<GifByteType>((loopCount >> 8) & 0xff)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const GifFrameSpec& frame) {
    GraphicsControlBlock control{frame.disposal, false, frame.delayCentiseconds, frame.transparentIndex};
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it has to be written before the
    // descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
    ColourMap local(frame.localColours);
    // giflib drops, without freeing, the previous frame's copy of its local table when this frame has none.
    if (!local.map && gif->Image.ColorMap) {
        GifFreeMapObject(gif->Image.ColorMap);
        gif->Image.ColorMap = nullptr;
    }
    if (EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local.map) != GIF_OK)
        return false;
    // EGifPutLine wants a writable line and masks it in place, so each row is copied out of the
    // const frame.
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.width));
    for (int row : rowOrder(frame.height, frame.interlaced)) {
        for (int x = 0; x < frame.width; ++x)
            line[static_cast<std::size_t>(x)] = frame.indices[static_cast<std::size_t>(row) * frame.width + x];
        if (EGifPutLine(gif, line.data(), frame.width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> GifWriter::write(const GifSpec& spec, std::string& error) {
    for (const auto& frame : spec.frames)
        if (frame.indices.size() != static_cast<std::size_t>(frame.width) * frame.height) {
            error = "a frame's indices do not match its size";
            return {};
        }
    std::vector<std::uint8_t> bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &code);
    if (!gif) {
        error = GifErrorString(code);
        return {};
    }
    // Must come before the screen descriptor, which writes the version into the header; the
    // extensions used here need GIF89a.
    EGifSetGifVersion(gif, true);
    ColourMap global(spec.globalColours);
    bool ok = EGifPutScreenDesc(gif, spec.width, spec.height, 8, 0, global.map) == GIF_OK;
    if (ok && spec.loopCount >= 0) ok = putLoop(gif, spec.loopCount);
    for (const auto& frame : spec.frames)
        if (ok) ok = putFrame(gif, frame);
    // Read the error now, because closing frees the encoder.
    if (!ok) error = GifErrorString(gif->Error);
    // Closing also writes the trailer through the callback, so `bytes` must still be alive. An
    // error here is reported just when nothing failed earlier, which keeps the first cause.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        ok = false;
        error = GifErrorString(code);
    }
    if (!ok) bytes.clear();
    return bytes;
}
