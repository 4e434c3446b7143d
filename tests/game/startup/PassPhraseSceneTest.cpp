// The document pass phrase is handled by the cipher, the configuration store and the start-up splash; none of
// them may leave it in a log line, on the console or in a file of the data folder.
#include "engine/core/SceneManager.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace ZemAdSdk;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under `folder` that holds `text`.
std::vector<std::string> filesHolding(const fs::path& folder, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && readFile(entry.path()).find(text) != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

}  // namespace

TEST(PassPhrase, NeitherTheCipherNorTheStoreNorTheStartUpLeavesItInALogOrTheDataFolder) {
    const std::string& phrase = AGameUtils::Cipher_Passwords;
    ASSERT_EQ(phrase.size(), 16u);
    TestRuntime rt({.echoLog = true});  // the console is a sink too
    Debug::setConsoleLevel(LogLevel::Info);
    testing::internal::CaptureStderr();

    const std::string plain = ConfigDocument::complete().xml();
    const std::string document = StringCipher::Encrypt(plain, phrase);
    std::string error;
    StringCipher::tryDecrypt(document, "Not-The-Phrase16", error);
    EXPECT_EQ(StringCipher::Decrypt(document, phrase), plain);
    // A fetched document under another phrase fails to open in the store.
    CorvaneAds::init(StringCipher::Encrypt(plain, "Not-The-Phrase16"));
    EXPECT_TRUE(rt.log().contains("Configuration document not applied"));

    // The splash, offline, applies the shipped document.
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    Corvaniclocal::probeAddress = "http://127.0.0.1:1/";
    ASSERT_TRUE(SceneManager::loadScene("Startup"));
    for (int frame = 0; frame < 600 && !rt.log().contains("localadscomplete"); ++frame) rt.stepFrames(1);
    EXPECT_TRUE(rt.log().contains("localadscomplete"));
    rt.stepSeconds(2.0);

    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("localadscomplete"), std::string::npos) << "the console saw the log";
    EXPECT_EQ(console.find(phrase), std::string::npos);
    EXPECT_EQ(error.find(phrase), std::string::npos) << error;
    for (const auto& line : rt.log().lines()) EXPECT_EQ(line.text.find(phrase), std::string::npos) << line.text;
    ASSERT_TRUE(fs::exists(Application::persistentDataPath() + "/prefs.db"));
    EXPECT_EQ(filesHolding(Application::persistentDataPath(), phrase), std::vector<std::string>{});
}
