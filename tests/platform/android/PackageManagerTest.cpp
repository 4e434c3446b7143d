/*
 * Checks the lookup of installed packages, which come from a text file in the data folder or from
 * a list set in code.
 */
#include "platform/android/PackageManager.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The folder is created first because opening a stream does not create it. The temporary stream
// closes at the end of the statement, so the text is on disk before the next lookup.
void writeSettingsFile(const std::string& text) {
    std::filesystem::create_directories(Application::persistentDataPath());
    std::ofstream(Application::persistentDataPath() + "/installed_packages.txt") << text;
}

}  // namespace

// The text mixes line endings, outer blanks and an empty line, none of which may become part of a
// name. Names are compared with their case.
TEST(PackageManager, ReadsTheSettingsFileOfTheDataFolder) {
    TestRuntime rt;
    writeSettingsFile("# installed on the test device\r\n  com.example.rally \r\n\ncom.example.surf\n");
    EXPECT_TRUE(PackageManager::getPackageInfo("com.example.rally", 0));
    EXPECT_TRUE(PackageManager::getPackageInfo("com.example.surf", 0));
    EXPECT_FALSE(PackageManager::getPackageInfo("# installed on the test device", 0));
    EXPECT_FALSE(PackageManager::getPackageInfo("com.example.Surf", 0));
    EXPECT_FALSE(PackageManager::getPackageInfo("", 0));
}

TEST(PackageManager, AListSetInCodeWinsAndNoListMeansNothingIsInstalled) {
    TestRuntime rt;
    EXPECT_FALSE(PackageManager::getPackageInfo("com.example.rally", 0));
    PackageManager::setInstalledPackages({"com.example.surf"});
    writeSettingsFile("com.example.rally\n");
    const auto info = PackageManager::getPackageInfo("com.example.surf", 0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->packageName, "com.example.surf");
    EXPECT_FALSE(PackageManager::getPackageInfo("com.example.rally", 0));
    EXPECT_TRUE(PackageManager::readPackageList("/nonexistent/list.txt").empty());
}
