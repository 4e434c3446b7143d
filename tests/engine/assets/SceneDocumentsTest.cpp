/*
 * Checks a cache of parsed scene files against real files in a temporary folder: an unchanged file
 * gives the same document, a rewritten one is parsed afresh, and a failure is reported on each
 * request until the file is mended.
 */
#include "engine/assets/SceneDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

class SceneDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string& text) { std::ofstream(path) << text; }
    // The process id keeps test processes that run side by side out of each other's folder. It is
    // declared before path, which is built from it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("scene-documents-" + std::to_string(::getpid()));
    const std::string path = (folder / "level.yaml").string();
    SceneDocuments documents;
    std::string error;
};

}  // namespace

TEST_F(SceneDocumentsTest, AFileIsParsedOnceAndReadAgainWhenItChanges) {
    write("objects:\n  - name: A\n");
    const auto first = documents.get(path, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(documents.get(path, error), first);
    // The new text is longer, so the file's size differs even if both writes get the same
    // timestamp.
    write("objects:\n  - name: Longer\n");
    const auto changed = documents.get(path, error);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->find("objects")->items()[0].find("name")->text(), "Longer");
}

TEST_F(SceneDocumentsTest, ABadOrMissingFileGivesItsErrorEveryTimeAndIsReadOnceMended) {
    write("objects:\n  - name: [\n");
    EXPECT_FALSE(documents.get(path, error));
    EXPECT_NE(error.find("level.yaml:3"), std::string::npos) << error;
    // Emptied so that the second failure has to supply its message again.
    error.clear();
    EXPECT_FALSE(documents.get(path, error));
    EXPECT_FALSE(error.empty());
    write("objects: []\n");
    EXPECT_TRUE(documents.get(path, error));
    EXPECT_FALSE(documents.get((folder / "missing.yaml").string(), error));
}
