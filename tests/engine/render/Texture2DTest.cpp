/*
 * Tests decoding, encoding and pixel access of textures, and how damaged or oversized pictures are
 * refused. Fixture bytes are read from disk, sometimes altered in memory, and passed to loadImage.
 * On success the texture takes the picture's size; on refusal the tests expect false and the old
 * size, and in some cases a log message giving the reason. The last test goes through the asset
 * loader, which needs a runtime.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
    std::ifstream in(TestRuntime::sourcePath("tests/engine/render/fixtures/" + name), std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixtures are 16 × 16: red top-left, green top-right, blue bottom-left, white bottom-right.
void expectQuadrants(const Texture2D& t, float tolerance) {
    struct Corner {
        int x, y;
        // Each quadrant is 8 × 8, so coordinates 2 and 13 stay clear of the borders, where JPEG
        // compression mixes colours. Row 13 is in the top half because rows count from the bottom.
        Color expected;
    } corners[] = {{2, 13, Color::red()}, {13, 13, Color::green()}, {2, 2, Color::blue()}, {13, 2, Color::white()}};
    for (const auto& c : corners) {
        const Color got = t.getPixel(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, tolerance) << c.x << "," << c.y;
        EXPECT_NEAR(got.g, c.expected.g, tolerance) << c.x << "," << c.y;
        EXPECT_NEAR(got.b, c.expected.b, tolerance) << c.x << "," << c.y;
        EXPECT_EQ(got.a, 1.0f);
    }
}

}  // namespace

TEST(Texture2D, LoadsPngAndJpegAtTheImageSizeWithRowZeroAtTheBottom) {
    struct Case {
        const char* file;
        // PNG is lossless and must match exactly; JPEG is allowed about 20 steps of 255.
        float tolerance;
    } cases[] = {{"quadrants.png", 0.0f}, {"quadrants.jpg", 0.08f}};
    for (const auto& c : cases) {
        // The initial size is deliberately different from 16, so it must be replaced by the
        // picture's.
        Texture2D t(512, 512);
        ASSERT_TRUE(t.loadImage(fixtureBytes(c.file))) << c.file;
        EXPECT_EQ(t.width(), 16) << c.file;
        EXPECT_EQ(t.height(), 16) << c.file;
        expectQuadrants(t, c.tolerance);
    }
}

TEST(Texture2D, BytesThatDoNotDecodeLeaveItUnchanged) {
    Texture2D t(4, 3);
    // A marked pixel shows whether a failed load touched the old contents. The revision is read
    // after this write, which may change it.
    t.setPixel(1, 2, Color::red());
    const int revision = t.revision();
    // Half a PNG still begins with a valid signature and header, so it fails later in decoding
    // than the four-letter text does.
    std::vector<std::uint8_t> truncated = fixtureBytes("quadrants.png");
    truncated.resize(truncated.size() / 2);
    for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}, truncated}) {
        EXPECT_FALSE(t.loadImage(bytes));
        EXPECT_EQ(t.width(), 4);
        EXPECT_EQ(t.height(), 3);
        EXPECT_EQ(t.getPixel(1, 2), Color::red());
        EXPECT_EQ(t.revision(), revision) << "nothing to upload again";
    }
}

// A picture's size is read from its header first: past 4096 a side nothing is decoded, whatever the data.
TEST(Texture2D, APictureLargerThanTheCapIsRefusedFromItsHeader) {
    std::vector<std::uint8_t> tallJpeg = fixtureBytes("quadrants.jpg");
    // Finds the JPEG frame header, marker FF C0 for baseline or FF C2 for progressive. Two length
    // bytes and one precision byte follow the marker, so the height is at offsets 5 and 6, high
    // byte first: EA 60 is 60000. The width at offsets 7 and 8 stays 16, and the loop bound keeps
    // all of these inside the data.
    for (size_t i = 0; i + 8 < tallJpeg.size(); ++i)
        if (tallJpeg[i] == 0xFF && (tallJpeg[i + 1] == 0xC0 || tallJpeg[i + 1] == 0xC2)) {
            tallJpeg[i + 5] = 0xEA;  // height 60000
            tallJpeg[i + 6] = 0x60;
            break;
        }
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* size;
    } cases[] = {{Texture2D(Texture2D::maximumSide + 1, 1).encodeToPNG(), "4097x1"}, {tallJpeg, "16x60000"}};
    for (const auto& c : cases) {
        // Made anew for each case, so a message from the previous picture cannot satisfy this one.
        LogCapture log;
        Texture2D t(4, 3);
        EXPECT_FALSE(t.loadImage(c.bytes)) << c.size;
        EXPECT_EQ(t.width(), 4);
        EXPECT_TRUE(log.contains(std::string("Texture2D: a ") + c.size +
                                 " picture is larger than 4096 pixels a side; not decoded"))
            << c.size;
    }
    // The limit is inclusive: 4096 loads and 4097 is refused.
    Texture2D atTheCap(1, 1);
    EXPECT_TRUE(atTheCap.loadImage(Texture2D(Texture2D::maximumSide, 1).encodeToPNG()));
    EXPECT_EQ(atTheCap.width(), Texture2D::maximumSide);
}

// Found by fuzzing: the scan of this JPEG uses a Huffman table it never defines. The decoder must refuse it
// however the memory it is given was used before (here: set to 0xFF and freed).
TEST(Texture2D, AJpegWithAnUndefinedHuffmanTableIsRefusedWhateverTheHeapHeld) {
    const std::vector<std::uint8_t> bytes = fixtureBytes("undefined_huffman_table.jpg");
    // An empty vector would be refused as well, and the test would pass without reaching the
    // Huffman table.
    ASSERT_FALSE(bytes.empty());
    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<std::uint8_t[]>> used;
        // 33 blocks from 12 to 28 KiB are held at the same time. Freeing each one straight away
        // could let the allocator hand back the same memory, leaving fewer dirty blocks behind.
        for (std::size_t size = 12 * 1024; size <= 28 * 1024; size += 512) {
            used.emplace_back(new std::uint8_t[size]);
            std::memset(used.back().get(), 0xFF, size);
        }
        // Has to come before loadImage, so that the decoder's own allocations can reuse the blocks
        // filled with 0xFF.
        used.clear();
        Texture2D t(4, 3);
        EXPECT_FALSE(t.loadImage(bytes));
        EXPECT_EQ(t.width(), 4);
    }
}

// Found by fuzzing: a 136-byte PNG whose second data chunk claims 2 GiB, which the decoder would allocate.
TEST(Texture2D, APngChunkLongerThanThePictureIsRefusedBeforeDecoding) {
    // Must exist before the load to catch its message, which tells this refusal from an ordinary
    // decoding failure.
    LogCapture log;
    Texture2D t(4, 3);
    EXPECT_FALSE(t.loadImage(fixtureBytes("oversized_png_chunk.png")));
    EXPECT_EQ(t.width(), 4);
    EXPECT_TRUE(log.contains("Texture2D: a PNG chunk runs past the end of the picture; not decoded"));
}

TEST(Texture2D, EncodeToPngRoundTripsEveryPixel) {
    // Unequal sides expose swapped axes. Red varies with x, green with y, and alpha alternates
    // between 1 and 0.4, so a flipped row or a lost alpha channel would show.
    Texture2D original(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) original.setPixel(x, y, {x / 4.0f, y / 2.0f, 0.2f, (x + y) % 2 ? 1.0f : 0.4f});
    const std::vector<std::uint8_t> png = original.encodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with an 8-byte signature whose second byte is the letter P.
    EXPECT_EQ(png[1], 'P');

    Texture2D copy(1, 1);
    ASSERT_TRUE(copy.loadImage(png));
    EXPECT_EQ(copy.width(), 5);
    EXPECT_EQ(copy.height(), 3);
    EXPECT_EQ(copy.pixels(), original.pixels());
}

TEST(Texture2D, PixelAccessClampsReadsAndIgnoresWritesOutside) {
    Texture2D t(2, 2);
    t.setPixel(1, 1, Color::green());
    // If writes were clamped as reads are, this would turn pixel (1, 1) red and the next check
    // would fail.
    t.setPixel(5, 5, Color::red());
    EXPECT_EQ(t.getPixel(9, 9), Color::green()) << "reads clamp to the edge";
    // A pixel that was not written is transparent black.
    EXPECT_EQ(t.getPixel(0, 0), Color::clear());
    const int before = t.revision();
    t.apply();
    EXPECT_GT(t.revision(), before) << "apply marks the pixels for upload";
}

TEST(Texture2D, AssetsLoadOncePerRuntimeAndMissingFilesSayWhy) {
    TestRuntime::Options options;
    options.assetsDir = "tests/engine/render/fixtures";
    TestRuntime rt(options);
    const auto first = Texture2D::load("quadrants.png");
    ASSERT_TRUE(first);
    // The same pointer comes back, so the file is not turned into a second texture.
    EXPECT_EQ(Texture2D::load("quadrants.png"), first);
    // 16 pixels at 128 pixels per unit give 0.125 units.
    EXPECT_EQ(Sprite::ofTexture(first, 128)->size(), Vector2(0.125f, 0.125f));

    EXPECT_EQ(Texture2D::load("missing.png"), nullptr);
    EXPECT_TRUE(rt.log().contains("missing.png: no such file"));
}
