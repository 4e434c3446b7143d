/*
 * Checks how house-ad files are named and stored: a name becomes a path in the runtime's data
 * folder or is refused, and a write replaces the whole file or reports failure. Each test makes
 * its own runtime, which supplies both the folder and the log.
 */
#include "game/ads/promo/PromoCache.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {
// The persistent-data folder of a test runtime.
std::string cacheDir(const TestRuntime& rt) { return rt.dataDir() + "/data"; }
}  // namespace

#include <filesystem>

TEST(PromoCache, NamesThatCouldLeaveOrConfuseTheFolderAreRefusedWithALogLine) {
    TestRuntime rt;
    // The name with a NUL is given its length, since a plain literal would end at "a". The last
    // one is a single character over the limit.
    const std::string cases[] = {
        "", ".", "..", "a/b", "../up", "a\\b", std::string("a\0b", 3), "bell\x07", "del\x7f", std::string(201, 'x')};
    for (const auto& name : cases) {
        rt.log().clear();
        EXPECT_FALSE(PromoCache::path(name, ".png")) << name;
        EXPECT_TRUE(rt.log().contains("Refused the house-ad cache name")) << name;
    }
    // The limit of 200 covers the name alone, without the extension.
    EXPECT_EQ(PromoCache::path(std::string(200, 'x'), ".png"), cacheDir(rt) + "/" + std::string(200, 'x') + ".png");
    EXPECT_EQ(PromoCache::path("com.stuntline.promo.rally", "_gif_0.png"),
              cacheDir(rt) + "/com.stuntline.promo.rally_gif_0.png");
}

TEST(PromoCache, WritesReplaceWholeFilesAndLeaveNoTemporaryBehind) {
    TestRuntime rt;
    const std::string file = cacheDir(rt) + "/icon.png";
    // Longer than the second text, so leftover bytes would show.
    ASSERT_TRUE(PromoCache::write(file, std::string("first version")));
    ASSERT_TRUE(PromoCache::write(file, std::string("second")));
    EXPECT_EQ(PromoCache::read(file), (std::vector<std::uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
    int entries = 0;
    // Counts names that begin with "icon.png", so a temporary named after the file would make it
    // two.
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir(rt)))
        entries += entry.path().filename().string().rfind("icon.png", 0) == 0;
    EXPECT_EQ(entries, 1);

    // A regular file cannot act as a folder, so this write has to fail.
    EXPECT_FALSE(PromoCache::write(file + "/under-a-file.png", std::string("x")));
    EXPECT_TRUE(rt.log().contains("Cannot write the house-ad cache file"));
}
