/*
 * Turns the bytes of a GIF into whole RGBA pictures: giflib parses the records, and the frames are
 * composed on a canvas kept between calls. open must run before next, which walks the records
 * until a frame is complete; extension records met on the way set the delay, transparency and
 * disposal of the frame that follows. Faults go through fail, which stores the reason and stops
 * further decoding. The input is held as a span, not copied, so the caller's bytes must outlive
 * the decoder.
 */
#include "platform/gif/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

// Interlaced images store rows in four passes: every 8th from 0, every 8th from 4, every 4th from 2, every 2nd
// from 1.
std::vector<int> interlacedRowOrder(int height) {
    // Entry i is the picture row that the i-th stored line belongs to. For height 10 the order is
    // 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    constexpr int starts[] = {0, 4, 2, 1};
    constexpr int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

// Whole mebibytes are shortened, so 268435456 reads "256 MiB", while 1000 stays "1000 bytes".
std::string sizeText(std::size_t bytes) {
    return bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                               : std::to_string(bytes) + " bytes";
}

std::string giflibReason(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "unknown giflib error " + std::to_string(code);
}

}  // namespace

// The callback giflib pulls its input through. Near the end it returns fewer bytes than asked,
// which giflib treats as a failed read. The offset grows by no more than what is left, so the
// subtraction cannot wrap below zero.
int GifDecoder::readSource(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    const std::size_t left = source->bytes.size() - source->offset;
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(length, 0)));
    if (count > 0) std::memcpy(out, source->bytes.data() + source->offset, count);
    source->offset += count;
    return static_cast<int>(count);
}

GifDecoder::GifDecoder(std::span<const std::uint8_t> bytes, GifLimits limits) : source_{bytes}, limits_(limits) {}

GifDecoder::~GifDecoder() {
    if (gif_) {
        int ignored = 0;
        DGifCloseFile(gif_, &ignored);
    }
}

// Returns false so that bool methods can end with "return fail(...)". It also sets finished_, so a
// caller must look at error() to tell a fault from a normal end.
bool GifDecoder::fail(std::string reason) {
    error_ = std::move(reason);
    finished_ = true;
    return false;
}

bool GifDecoder::open() {
    int code = 0;
    // giflib keeps the address of source_ for its later reads, so the decoder must stay where it
    // is while the file is open.
    gif_ = DGifOpen(&source_, &GifDecoder::readSource, &code);
    if (!gif_) return fail("not a readable GIF: " + giflibReason(code));
    width_ = gif_->SWidth;
    height_ = gif_->SHeight;
    if (width_ <= 0 || height_ <= 0)
        return fail("GIF has a zero size (" + std::to_string(width_) + "x" + std::to_string(height_) + ")");
    if (width_ > limits_.maxSide || height_ > limits_.maxSide)
        return fail("GIF is " + std::to_string(width_) + "x" + std::to_string(height_) + ", above the limit of " +
                    std::to_string(limits_.maxSide) + " pixels a side");
    // Allocated after the side limit has passed: at 4096 by 4096 this is 64 MiB. Zero bytes make
    // the canvas start fully transparent.
    canvas_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    return true;
}

std::optional<GifPixels> GifDecoder::next() {
    while (!finished_) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR) {
            fail("GIF is cut short or damaged: " + giflibReason(gif_->Error));
            break;
        }
        if (type == TERMINATE_RECORD_TYPE) {
            // An end marker before the first frame counts as a fault, so an empty animation is not
            // taken for a good one.
            if (frameCount_ == 0) fail("GIF holds no frame");
            finished_ = true;
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            return readFrame();
        } else if (type == EXTENSION_RECORD_TYPE) {
            if (!readExtension()) break;
        } else {
            fail("GIF holds an unknown record");
        }
    }
    return std::nullopt;
}

// Reads one extension with all its sub-blocks. In giflib's blocks byte 0 is the length and the
// data starts at byte 1. Extensions of other kinds are still read to their end, because the next
// record starts after them.
bool GifDecoder::readExtension() {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR)
        return fail("GIF extension is damaged: " + giflibReason(gif_->Error));
    bool looping = false;
    bool first = true;
    while (block) {
        const int length = block[0];
        if (code == GRAPHICS_EXT_FUNC_CODE && first) {
            GraphicsControlBlock gcb{};
            if (DGifExtensionToGCB(length, block + 1, &gcb) == GIF_OK) {
                control_.disposal = gcb.DisposalMode;
                control_.transparentIndex = gcb.TransparentColor;
                // GIF delays are in hundredths of a second, so 10 becomes 0.1.
                control_.delaySeconds = static_cast<float>(gcb.DelayTime) / 100.0f;
            }
        } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
            // The identifier block carries no count itself; the flag lets the following sub-block
            // be read as the loop count.
            looping = length == 11 && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
        } else if (looping && length >= 3 && block[1] == 1) {
            // The count is stored low byte first: bytes 5 and 1 give 5 + 256 = 261. The length
            // test above guarantees that block[3] exists.
            loopCount_ = block[2] | (block[3] << 8);
        }
        first = false;
        if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR)
            return fail("GIF extension is cut short: " + giflibReason(gif_->Error));
    }
    return true;
}

// Checks the frame against the limits, reads its indices, then composes it on the canvas. The
// returned picture is a copy, since the canvas goes on to serve the next frame.
std::optional<GifPixels> GifDecoder::readFrame() {
    GifFileType* gif = gif_;
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        fail("GIF frame header is damaged: " + giflibReason(gif->Error));
        return std::nullopt;
    }
    const GifImageDesc& desc = gif->Image;
    const Rect rect{desc.Left, desc.Top, desc.Width, desc.Height};
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    const std::size_t frameBytes = canvas_.size();
    // The limits are tested before the index buffer is allocated. The byte limit is divided by the
    // frame size rather than multiplied, which avoids overflow, and open has ruled out a frame
    // size of zero. On a 1000 by 1000 canvas a frame takes 4000000 bytes, so 256 MiB allows 67
    // frames and the 68th is refused.
    if (frameCount_ >= limits_.maxFrames) {
        fail("GIF has more than " + std::to_string(limits_.maxFrames) + " frames");
    } else if ((static_cast<std::size_t>(frameCount_) + 1) > limits_.maxDecodedBytes / frameBytes) {
        fail("GIF would decode to more than " + sizeText(limits_.maxDecodedBytes));
    } else if (rect.width <= 0 || rect.height <= 0 || rect.width > limits_.maxSide || rect.height > limits_.maxSide) {
        fail("GIF frame " + std::to_string(frameCount_) + " has an unusable size " + std::to_string(rect.width) + "x" +
             std::to_string(rect.height));
    } else if (!colours) {
        fail("GIF frame " + std::to_string(frameCount_) + " has no colour table");
    }
    if (finished_) return std::nullopt;

    std::vector<std::uint8_t> indices;
    if (!readIndices(rect, desc.Interlace, indices)) return std::nullopt;
    // The previous frame's disposal comes first, so that the copy saved below and the new picture
    // both start from the canvas it leaves.
    dispose();
    // Saved before painting, because this is the state dispose must bring back when the next frame
    // arrives.
    if (control_.disposal == DISPOSE_PREVIOUS) beforeLast_ = canvas_;
    paint(rect, indices, *colours);
    GifPixels frame{canvas_, control_.delaySeconds};
    lastControl_ = control_;
    lastRect_ = rect;
    // Reset so that a frame without its own control block does not inherit this one's delay,
    // transparency or disposal.
    control_ = Control{};
    ++frameCount_;
    return frame;
}

bool GifDecoder::readIndices(const Rect& rect, bool interlaced, std::vector<std::uint8_t>& indices) {
    // One byte per pixel, holding an index into the colour table; rows are put in their final
    // order here, so paint need not know about interlacing.
    indices.assign(static_cast<std::size_t>(rect.width) * rect.height, 0);
    const std::vector<int> rows = interlaced ? interlacedRowOrder(rect.height) : std::vector<int>{};
    for (int i = 0; i < rect.height; ++i) {
        const int row = interlaced ? rows[static_cast<std::size_t>(i)] : i;
        GifByteType* line = indices.data() + static_cast<std::size_t>(row) * rect.width;
        if (DGifGetLine(gif_, line, rect.width) == GIF_ERROR)
            return fail("GIF frame " + std::to_string(frameCount_) +
                        " has damaged picture data: " + giflibReason(gif_->Error));
    }
    return true;
}

// Applies the previous frame's disposal before this frame is drawn: its rectangle cleared to transparent,
// or the canvas put back as it was before that frame.
void GifDecoder::dispose() {
    if (frameCount_ == 0) return;
    if (lastControl_.disposal == DISPOSE_BACKGROUND) {
        // The rectangle is clipped to the canvas: left 90 and width 20 on a canvas 100 wide clear
        // columns 90 to 99.
        for (int y = std::max(lastRect_.top, 0); y < std::min(lastRect_.top + lastRect_.height, height_); ++y) {
            const int x0 = std::max(lastRect_.left, 0);
            const int x1 = std::min(lastRect_.left + lastRect_.width, width_);
            if (x1 > x0)
                std::fill_n(canvas_.begin() + (static_cast<std::ptrdiff_t>(y) * width_ + x0) * 4, (x1 - x0) * 4, 0);
        }
    } else if (lastControl_.disposal == DISPOSE_PREVIOUS && !beforeLast_.empty()) {
        canvas_ = beforeLast_;
    }
}

// Pixels outside the canvas are dropped, as are the transparent index and indices the colour table lacks.
void GifDecoder::paint(const Rect& rect, const std::vector<std::uint8_t>& indices, const ColorMapObject& colours) {
    for (int y = 0; y < rect.height; ++y) {
        const int canvasY = rect.top + y;
        // GIF offsets are unsigned, so the lower and right edges are the ones to test, and past
        // them the rest of the loop is outside too.
        if (canvasY >= height_) break;
        for (int x = 0; x < rect.width; ++x) {
            const int canvasX = rect.left + x;
            if (canvasX >= width_) break;
            const int index = indices[static_cast<std::size_t>(y) * rect.width + x];
            // Skipping the write keeps what earlier frames left at this pixel.
            if (index == control_.transparentIndex || index >= colours.ColorCount) continue;
            const GifColorType& c = colours.Colors[index];
            std::uint8_t* out = canvas_.data() + (static_cast<std::size_t>(canvasY) * width_ + canvasX) * 4;
            out[0] = c.Red;
            out[1] = c.Green;
            out[2] = c.Blue;
            out[3] = 255;
        }
    }
}

std::optional<GifDecoder::Animation> GifDecoder::decodeAll(std::span<const std::uint8_t> bytes, std::string& error,
                                                           GifLimits limits) {
    GifDecoder decoder(bytes, limits);
    Animation animation;
    if (decoder.open())
        while (auto frame = decoder.next()) animation.frames.push_back(std::move(*frame));
    // Checked after the loop, so it covers a failed open and a fault partway; error is left
    // untouched on success.
    if (!decoder.error().empty()) {
        error = decoder.error();
        return std::nullopt;
    }
    animation.loopCount = decoder.loopCount();
    animation.width = decoder.width();
    animation.height = decoder.height();
    return animation;
}
