/*
 * Writes small GIF files with GifWriter and reads them back with GifDecoder. Intact samples must
 * give the expected size, loop count, pixels and delays, while damaged ones must give no animation
 * and a reason. Most damaged files are made from tiny() by changing bytes at fixed offsets, so a
 * change to that picture or to the writer's layout moves the offsets too.
 */
#include "platform/gif/GifDecoder.h"

#include "tools/gifs/GifSamples.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A fatal assertion cannot be used in a function that returns a value, so after a failed write the
// test goes on with empty bytes.
std::vector<std::uint8_t> written(const GifSpec& spec) {
    std::string error;
    auto bytes = GifWriter::write(spec, error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

// A 2 x 2 picture in two colours; the writer lays it out as header (6), screen (7), colour table (6),
// control extension (8, from 19), image descriptor (10, from 27) and the LZW code size (at 37).
std::vector<std::uint8_t> tiny() {
    GifSpec spec{2, 2, GifSamples::colours("KW"), -1, {}};
    GifFrameSpec frame;
    frame.width = frame.height = 2;
    frame.indices = {0, 1, 1, 0};
    spec.frames.push_back(frame);
    return written(spec);
}

// Overwrites bytes in place and does not grow the file, so the offset plus the length of the patch
// must stay within it.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

std::vector<std::uint8_t> withoutColourTable() {
    auto bytes = tiny();
    // The top bit of this byte says that a colour table follows the screen block. The table
    // itself, two colours of three bytes at 13 to 18, must go as well, or its bytes would be read
    // as the next block.
    bytes[10] &= 0x7f;
    bytes.erase(bytes.begin() + 13, bytes.begin() + 19);
    return bytes;
}

// A comment extension whose sub-blocks never end, then the file does.
std::vector<std::uint8_t> endlessExtension() {
    auto bytes = tiny();
    // Keeps the 19 bytes up to the end of the colour table. Each block added below is a length of
    // 255 and that many bytes, and no zero length follows to close the extension, giving about a
    // megabyte.
    bytes.resize(19);
    bytes.insert(bytes.end(), {0x21, 0xfe});
    for (int block = 0; block < 4000; ++block) {
        bytes.push_back(255);
        bytes.insert(bytes.end(), 255, 'x');
    }
    return bytes;
}

// One pixel per frame keeps the decoded size tiny, so a long file meets the limit on the number of
// frames and not the one on bytes.
std::vector<std::uint8_t> framesOfOnePixel(int count) {
    GifSpec spec{1, 1, GifSamples::colours("KW"), 0, {}};
    GifFrameSpec frame;
    frame.width = frame.height = 1;
    frame.indices = {1};
    spec.frames.assign(static_cast<std::size_t>(count), frame);
    return written(spec);
}

}  // namespace

// The frame counts are asserted before the loop because the index is used on both lists.
TEST(GifDecoder, EverySampleDecodesToTheFramesItWasMadeOf) {
    for (const auto& sample : GifSamples::all()) {
        std::string error;
        const auto animation = GifDecoder::decodeAll(written(sample.spec), error);
        ASSERT_TRUE(animation) << sample.name << ": " << error;
        EXPECT_EQ(animation->width, sample.spec.width) << sample.name;
        EXPECT_EQ(animation->height, sample.spec.height) << sample.name;
        EXPECT_EQ(animation->loopCount, sample.loopCount) << sample.name;
        ASSERT_EQ(animation->frames.size(), sample.expectedFrames.size()) << sample.name;
        for (std::size_t i = 0; i < animation->frames.size(); ++i) {
            EXPECT_EQ(animation->frames[i].rgba, GifSamples::rgba(sample.expectedFrames[i]))
                << sample.name << " frame " << i;
            EXPECT_FLOAT_EQ(animation->frames[i].delaySeconds, sample.delays[i]) << sample.name << " frame " << i;
        }
    }
}

// Sizes are stored low byte first, so 0x88, 0x13 is 0x1388, or 5000, above the limit of 4096.
// Offsets 6 and 8 hold the canvas width and height; 32 is the frame's width, five bytes into the
// descriptor at 27. The file with no frame keeps 20 bytes and has the last one replaced by the end
// marker.
TEST(GifDecoder, HostileFilesAreRefusedWithTheirReasonAndNoFrames) {
    const auto good = tiny();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a readable GIF"},
        {"not a GIF", {'P', 'N', 'G', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "not a readable GIF"},
        {"truncated in the header", {good.begin(), good.begin() + 10}, "not a readable GIF"},
        {"truncated in the picture", {good.begin(), good.end() - 4}, "damaged"},
        {"truncated before the end", {good.begin(), good.end() - 1}, "cut short"},
        {"zero width", patched(good, 6, {0, 0}), "zero size"},
        {"zero height", patched(good, 8, {0, 0}), "zero size"},
        {"huge canvas", patched(good, 6, {0x88, 0x13, 0x88, 0x13}), "above the limit of 4096"},
        {"huge frame", patched(good, 32, {0xff, 0xff, 0xff, 0xff}), "unusable size"},
        {"empty frame", patched(good, 32, {0, 0}), "unusable size"},
        {"bad LZW code size", patched(good, 37, {12}), "damaged"},
        {"no colour table", withoutColourTable(), "no colour table"},
        {"endless extension blocks", endlessExtension(), "extension is cut short"},
        {"no frame", patched(std::vector<std::uint8_t>(good.begin(), good.begin() + 20), 19, {0x3b}), "no frame"},
        {"1001 frames", framesOfOnePixel(1001), "more than 1000 frames"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(GifDecoder::decodeAll(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // Exactly 1000 frames are still accepted, so the limit itself is allowed.
    EXPECT_TRUE(GifDecoder::decodeAll(framesOfOnePixel(1000), error)) << error;
}

TEST(GifDecoder, StopsBeforeTheFrameThatWouldPassTheDecodedBytesLimit) {
    GifSpec spec{64, 64, GifSamples::colours("KW"), 0, {}};
    GifFrameSpec frame;
    frame.width = frame.height = 1;
    frame.indices = {1};
    spec.frames.assign(5, frame);
    const auto bytes = written(spec);
    // The last value is 65536 bytes, four canvases of 64 x 64 pixels at 4 bytes each. Every frame
    // here draws one pixel but counts as a full canvas of 16384 bytes, so a fifth would make
    // 81920.
    const GifLimits fourFrames{4096, 1000, 4 * 64 * 64 * 4};

    GifDecoder decoder(bytes, fourFrames);
    ASSERT_TRUE(decoder.open());
    int frames = 0;
    while (decoder.next()) ++frames;
    // next() returns false at the limit as well as at the end, so the error text is what tells
    // them apart.
    EXPECT_EQ(frames, 4);
    EXPECT_NE(decoder.error().find("would decode to more than"), std::string::npos) << decoder.error();

    std::string error;
    // decodeAll() gives nothing when the limit is passed, although four frames would fit. Cut down
    // to those four, the file reaches the limit exactly and is accepted.
    EXPECT_FALSE(GifDecoder::decodeAll(bytes, error, fourFrames));
    spec.frames.resize(4);
    EXPECT_TRUE(GifDecoder::decodeAll(written(spec), error, fourFrames)) << error;
}
