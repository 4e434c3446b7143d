/*
 * Exercises the ad configuration store, from small text helpers to whole documents that are
 * decrypted, parsed and copied into its fields. The store is static, so tests that change it first
 * make a TestRuntime, which puts the fields back to their defaults. Documents enter as encrypted
 * text through init, and what happens next depends on the current document kind and on whether one
 * was read already. Tests then look at the fields, the fetch state, the last error and the log.
 */
#include "game/ads/config/CorvaneAds.h"

#include "engine/core/PlayerPrefs.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/Base64.h"
#include "game/ads/config/NetworkHandler.h"
#include "game/ads/config/Rijndael256.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <regex>
#include <set>
#include <thread>

using namespace ZemAdSdk;

namespace {

std::string encrypted(const ConfigDocument& document) {
    return StringCipher::Encrypt(document.xml(), AGameUtils::Cipher_Passwords);
}

// The container the operators' tool writes, but with a fixed salt and IV, so that each damaged copy decrypts
// to the same garbage in every run.
std::vector<std::uint8_t> fixedContainer(const std::string& plain) {
    // The layout is 32 bytes of salt, 32 bytes of IV and then the cipher text, so the header is 64
    // bytes long and stays unencrypted.
    constexpr std::size_t header = 64, block = Rijndael256::blockSize;
    std::vector<std::uint8_t> bytes(header);
    for (std::size_t i = 0; i < header; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    std::array<std::uint8_t, Rijndael256::keySize> key{};
    const std::string& phrase = AGameUtils::Cipher_Passwords;
    // The key comes from the phrase and the salt in the first 32 bytes, so the header has to be
    // filled before this call.
    PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), static_cast<int>(phrase.size()), bytes.data(), 32,
                           StringCipher::DerivationIterations, static_cast<int>(key.size()), key.data());
    // Padding is always added, and each pad byte holds its length: 70 bytes of text get 26 more to
    // reach 96, while 64 bytes get a whole extra block of 32.
    const std::size_t pad = block - plain.size() % block;
    bytes.insert(bytes.end(), plain.begin(), plain.end());
    bytes.insert(bytes.end(), pad, static_cast<std::uint8_t>(pad));
    // Encrypts in place, from the end of the header onwards, with the second half of the header as
    // the IV.
    Rijndael256(key).encryptCbc(std::span<const std::uint8_t, block>(bytes.data() + 32, block),
                                std::span<std::uint8_t>(bytes.data() + header, bytes.size() - header));
    return bytes;
}

}  // namespace

TEST(CorvaneAds, DecryptIdSwapsThePairsOfTheMiddle) {
    TestRuntime rt;
    UtilsZemSdk::isDebugOn = true;
    // The first character stays and the rest swap in pairs, with an odd one left at the end:
    // "abcdef" gives a, cb, ed, f. The accented letter takes two bytes but moves as one character.
    // Its literal is split because a hex escape would otherwise swallow the letters after it.
    // Fewer than five characters give an empty result.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"abcde", "acbed"},
                 {"abcdef", "acbedf"},
                 {"abcdefg", "acbedgf"},
                 {"a\xC3\xA9"
                  "cde",
                  "ac\xC3\xA9"
                  "ed"},
                 {"abcd", ""},
                 {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(CorvaneAds::decryptID(c.in), c.out) << c.in;
    EXPECT_TRUE(rt.log().contains("Unable to Decrypt ID. Please verify the Encrypted IDs."));
}

TEST(CorvaneAds, ProductNameIsTheLastPathSegmentUpToItsLastDot) {
    // No name and an empty name are different results: an address without a "/" or without a dot
    // in its last segment gives none, while ".png" gives "".
    struct Case {
        const char* address;
        std::optional<std::string> name;
    } cases[] = {
        {"https://cdn.example/icons/alpha.beta.png", "alpha.beta"},
        {"https://cdn.example/a.b/icon", std::nullopt},  // a "." only before the last "/"
        {"https://cdn/icon.png", "icon"},
        {"alpha.beta.png", std::nullopt},
        {"https://cdn.example/", std::nullopt},
        {"https://cdn.example/.png", ""},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CorvaneAds::GetProductName(c.address), c.name) << c.address;
}

TEST(CorvaneAds, StoringAnOrderReplacesOnlyThatPlacement) {
    TestRuntime rt;
    CorvaneAds::setdata_orderstring(1, "fb,admob");
    CorvaneAds::setdata_orderstring(3, "admob,fb,applovin,unity");
    CorvaneAds::setdata_orderstring(4, "unityad");
    CorvaneAds::setdata_orderstring(3, "admob,fb");
    std::vector<std::tuple<int, std::string, int>> entries;
    for (const ADNetwork& e : CorvaneAds::ni.idnetowrk.adnetwork)
        entries.emplace_back(e.mp_id, e.network_adname, e.netowrk_adorder);
    // Placement 3 was stored twice: its four old entries are gone, and the new ones stand at the
    // end, behind placement 4, with their order counted from 0 again.
    EXPECT_EQ(entries, (std::vector<std::tuple<int, std::string, int>>{
                           {1, "fb", 0}, {1, "admob", 1}, {4, "unityad", 0}, {3, "admob", 0}, {3, "fb", 1}}));
}

TEST(CorvaneAds, RandomPackageIsNeverTheTenth) {
    TestRuntime rt;
    EXPECT_EQ(CorvaneAds::getaddsurlpackage(), "");  // unset, as on Android
    for (int i = 0; i < 10; ++i) CorvaneAds::arrpackages[i] = "p" + std::to_string(i);
    std::set<std::string> seen;
    // With nine candidates and 2000 draws, an even choice practically cannot miss one, so the
    // exact comparison shows both that the tenth is left out and that the other nine can come up.
    for (int i = 0; i < 2000; ++i) seen.insert(CorvaneAds::getaddsurlpackage());
    EXPECT_EQ(seen, (std::set<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
}

TEST(CorvaneAds, UniqueIdIsMadeOncePerInstall) {
    TestRuntime rt;
    const std::string id = CorvaneAds::getUniqueID();
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(6\d{13}\d\d:\d\d \d\d [A-Z][a-z]+,\d{4})"))) << id;
    EXPECT_EQ(CorvaneAds::getUniqueID(), id);
    EXPECT_EQ(PlayerPrefs::getString("getUniqueIDs"), id);
    // The pause lets the clock move on, and the stored key has to go as well, or the saved id
    // would simply be returned again.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    PlayerPrefs::deleteKey("getUniqueIDs");
    EXPECT_NE(CorvaneAds::getUniqueID(), id);
}

TEST(CorvaneAds, OfflineConfigHaltsTheStore) {
    TestRuntime rt;
    Application::settings().reachability = NetworkReachability::NotReachable;
    GameObject* camera = rt.make("Main Camera");
    auto* controller = camera->addComponent<Corvaniclocal>();
    CorvaneAds::setConfig(false, "com.stuntline.game", "Stuntline", "1", NetworkHandler::create(controller), 1);
    EXPECT_TRUE(CorvaneAds::HaltEverything);
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 1);
    EXPECT_TRUE(rt.log().contains("ZEM SDK::Version 3.4 Updated on 30/9/2015"));
    EXPECT_TRUE(rt.log().contains("ZEM SDK::Internet not Available. Dont Expect any ads."));

    // Once the store is halted, even a complete document that decrypts changes neither the fetch
    // state nor the document kind.
    Corvaniclocal::xmltype = XML::AGlobal;
    CorvaneAds::init(encrypted(ConfigDocument::complete()));
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 1);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
}

TEST(CorvaneAds, FetchedDocumentsSetTheFetchStateAndAreTakenOncePerKind) {
    TestRuntime rt;
    Corvaniclocal::xmltype = XML::AGlobal;
    // No document at all stands for a failed fetch and gives state 1; the undecryptable one below
    // gives state 2.
    CorvaneAds::init(std::nullopt);
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 1);

    // One that does not decrypt: received, taken, not applied.
    CorvaneAds::init("garbage");
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 2);
    EXPECT_TRUE(CorvaneAds::isDataRead);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    EXPECT_FALSE(CorvaneAds::lastDocumentError.empty());

    // The account document is taken once ...
    UtilsZemSdk::isDebugOn = true;
    CorvaneAds::init(encrypted(ConfigDocument::complete().set("BackFillEnabled", "true")));
    // The garbage above already counted as the account document, so a good one is now turned away
    // until isDataRead is cleared.
    EXPECT_TRUE(rt.log().contains("Data Already Set..."));
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);

    CorvaneAds::isDataRead = false;
    CorvaneAds::init(encrypted(ConfigDocument::complete().set("BackFillEnabled", "true")));
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Global);
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 0);
    EXPECT_TRUE(rt.log().contains("Successfully Read::::"));

    // ... and the online document always.
    CorvaneAds::init(encrypted(ConfigDocument::complete("online-")));
    EXPECT_EQ(AdIDs::AdmobBannerID, "online-AdmobBanner");
    // The store keeps the decrypted text as it came, so it equals the rendered document character
    // for character.
    EXPECT_EQ(CorvaneAds::dataObj, ConfigDocument::complete("online-").xml());
}

// The container carries no integrity check: a flipped bit in a cipher block turns its whole plain block into
// garbage (and flips one bit of the next). With both inside an attribute value the text still decrypts, so only
// a strict reading of the XML stands between the garbage and the store.
TEST(CorvaneAds, OnlineDocumentsWithAFlippedCipherBlockAreRefused) {
    TestRuntime rt;
    // Online documents are taken every time, so each of the 20 damaged copies really reaches the
    // parser and is not skipped as already read.
    Corvaniclocal::xmltype = XML::Global;
    ASSERT_TRUE(CorvaneAds::temp_parsingxml(ConfigDocument::complete("old-").xml()));

    std::string body;
    // The value must hold 20 damaged blocks and the one after the last. From the first block
    // boundary that is at most 31 + 19 × 32 + 64 = 703 bytes, so 1200 leaves room.
    for (int i = 0; body.size() < 1200; ++i)
        body += "Ride the ramps and flip the bike, level " + std::to_string(i) + ". ";
    const std::string plain = ConfigDocument::complete("new-").set("NativeBodyText", body).xml();
    // The 16 skips the attribute's name, the equals sign and the opening quote, so valueStart is
    // the first character of the value.
    const std::size_t valueStart = plain.find("NativeBodyText=\"") + 16;
    const std::size_t valueEnd = plain.find('"', valueStart);
    const std::vector<std::uint8_t> container = fixedContainer(plain);
    ASSERT_EQ(StringCipher::Decrypt(Base64::encode(container), AGameUtils::Cipher_Passwords), plain);

    // Rounds up to the first block that starts inside the value: a start at 100 gives block 4,
    // which begins at 128, and a start at 96 gives block 3.
    const std::size_t firstBlock = (valueStart + 31) / 32;
    int refused = 0;
    for (int variant = 0; variant < 20; ++variant) {
        const std::size_t block = firstBlock + static_cast<std::size_t>(variant);
        ASSERT_LE(32 * block + 64, valueEnd) << "the garbage must land inside the value";
        std::vector<std::uint8_t> damaged = container;
        // The 64 skips salt and IV. Byte and bit both change with the variant: number 3 flips bit
        // 3 of byte 15, number 7 flips bit 7 of byte 3.
        damaged[64 + 32 * block + static_cast<std::size_t>(variant * 5 % 32)] ^=
            static_cast<std::uint8_t>(1 << (variant % 8));
        const std::string text = Base64::encode(damaged);
        // The last block, which holds the padding, is untouched, so decryption itself has nothing
        // to object to and the refusal must come later.
        ASSERT_FALSE(StringCipher::Decrypt(text, AGameUtils::Cipher_Passwords).empty()) << variant;

        CorvaneAds::init(text);
        refused += !CorvaneAds::lastDocumentError.empty();
        EXPECT_EQ(AdIDs::AdmobBannerID, "old-AdmobBanner") << variant;
        // The old document carried no NativeBodyText, so the default text shows that nothing of
        // the damaged value got through.
        EXPECT_EQ(AdIDs::NativeBodyText, "Do you want to download a new version ?") << variant;
    }
    EXPECT_EQ(refused, 20);
    EXPECT_EQ(AnalyticsRecorder::events().size(), 1u);  // the first document's alone
}

TEST(CorvaneAds, EveryFieldStartsFromItsDefaultInEachRuntime) {
    {
        // This runtime ends with its block, after the fields have been moved off their defaults;
        // the one below must not see any of those changes.
        TestRuntime rt;
        Corvaniclocal::xmltype = XML::Local;
        ASSERT_TRUE(CorvaneAds::temp_parsingxml(ConfigDocument::complete().set("AD_BigBannerPanel", "no").xml()));
        CorvaneAds::isadIDS_loadcounter = 2;
        AdIDs::AdDelayValue = "9";
    }
    TestRuntime rt;
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Local);
    EXPECT_TRUE(CorvaneAds::AdmobBigBannerPanel);
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 0);
    EXPECT_TRUE(CorvaneAds::ni.idnetowrk.adnetwork.empty());
    EXPECT_EQ(AdIDs::AdmobBannerID, "");
    EXPECT_EQ(AdIDs::AdDelayValue, "1");
    EXPECT_EQ(CorvaneAds::UR, "");
    EXPECT_EQ(CorvaneAds::ScreenOrientation_Portrait, 2);
    EXPECT_EQ(AGameUtils::PACKAGE_NAME, Application::identifier());
}
