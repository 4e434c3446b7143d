#include "game/ads/config/CorvaneAds.h"

#include "engine/core/PlayerPrefs.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/NetworkHandler.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <thread>

using namespace ZemAdSdk;

namespace {

std::string encrypted(const ConfigDocument& document) {
    return StringCipher::Encrypt(document.xml(), AGameUtils::Cipher_Passwords);
}

}  // namespace

TEST(CorvaneAds, DecryptIdSwapsThePairsOfTheMiddle) {
    TestRuntime rt;
    UtilsZemSdk::isDebugOn = true;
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
    EXPECT_EQ(entries, (std::vector<std::tuple<int, std::string, int>>{
                           {1, "fb", 0}, {1, "admob", 1}, {4, "unityad", 0}, {3, "admob", 0}, {3, "fb", 1}}));
}

TEST(CorvaneAds, RandomPackageIsNeverTheTenth) {
    TestRuntime rt;
    EXPECT_EQ(CorvaneAds::getaddsurlpackage(), "");  // unset, as on Android
    for (int i = 0; i < 10; ++i) CorvaneAds::arrpackages[i] = "p" + std::to_string(i);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(CorvaneAds::getaddsurlpackage());
    EXPECT_EQ(seen, (std::set<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
}

TEST(CorvaneAds, UniqueIdIsMadeOncePerInstall) {
    TestRuntime rt;
    const std::string id = CorvaneAds::getUniqueID();
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(6\d{13}\d\d:\d\d \d\d [A-Z][a-z]+,\d{4})"))) << id;
    EXPECT_EQ(CorvaneAds::getUniqueID(), id);
    EXPECT_EQ(PlayerPrefs::getString("getUniqueIDs"), id);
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

    Corvaniclocal::xmltype = XML::AGlobal;
    CorvaneAds::init(encrypted(ConfigDocument::complete()));
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 1);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
}

TEST(CorvaneAds, FetchedDocumentsSetTheFetchStateAndAreTakenOncePerKind) {
    TestRuntime rt;
    Corvaniclocal::xmltype = XML::AGlobal;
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
    EXPECT_EQ(CorvaneAds::dataObj, ConfigDocument::complete("online-").xml());
}

TEST(CorvaneAds, EveryFieldStartsFromItsDefaultInEachRuntime) {
    {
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
