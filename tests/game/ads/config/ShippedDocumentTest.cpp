// The encrypted files the build ships in its streaming assets (made by tools/config).
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ZemAdSdk;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened leaves the text
// empty, and Decrypt answers that with an empty string just as it does a wrong pass phrase, so
// callers check for emptiness first.
std::string shipped(const std::string& name) {
    std::ifstream in(TestRuntime::sourcePath("assets/StreamingAssets/" + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return StringCipher::Decrypt(text.str(), AGameUtils::Cipher_Passwords);
}

}  // namespace

TEST(ShippedDocument, AppliesAsTheLocalDocumentUnderThisBuildsPassPhrase) {
    TestRuntime rt;
    const std::string document = shipped("stuntlineUserDetails.xml");
    ASSERT_FALSE(document.empty()) << "regenerate with stuntline-config-assets after changing the pass phrase";
    // The checks below read static state that this call fills in, so a refused document ends the
    // test here with the parser's reason.
    ASSERT_TRUE(CorvaneAds::temp_parsingxml(document)) << CorvaneAds::lastDocumentError;
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    EXPECT_EQ(rt.log().count(LogLevel::Warning), 0);
    EXPECT_EQ(AdIDs::LeadboltAppTrackerID, "lbt-sandbox-0001");
    EXPECT_FALSE(CorvaneAds::AUR.empty());
    EXPECT_FALSE(CorvaneAds::UR.empty());
}

TEST(ShippedDocument, LoadingTextsAreTheSameUnderBothNamesWithNoEmptyLine) {
    const std::string words = shipped("LoadText.txt");
    ASSERT_FALSE(words.empty());
    // The texts are compared after decryption, so the two files may differ in their encrypted
    // bytes.
    EXPECT_EQ(shipped("stuntlineLoadText.txt"), words);
    EXPECT_EQ(words.find("\n\n"), std::string::npos);
    // A closing line feed would leave an empty last line that the search for two in a row does not
    // see. back() relies on the non-empty check above.
    EXPECT_NE(words.back(), '\n');
}
