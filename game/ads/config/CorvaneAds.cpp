/*
 * Keeps the ad configuration in static fields and fills it from encrypted XML documents. setConfig
 * records the app and whether there is a connection, init decrypts a fetched document, setDataObj
 * decides whether to take it, ParseJson builds the element tree and getIDs hands its IDs elements
 * to IdsReader. DocumentKind::next has to name the document's kind beforehand, as both setDataObj
 * and getIDs read it. HaltEverything stops init and setDataObj, and the reason a document was not
 * applied is left in lastDocumentError.
 */
#include "game/ads/config/CorvaneAds.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/DocumentKind.h"
#include "game/ads/config/IdsReader.h"
#include "game/ads/config/NetworkHandler.h"
#include "game/ads/config/StrictXml.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/Utf8.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "platform/android/PackageManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace ZemAdSdk {

namespace {

// The fields are listed by hand, so a new text field must be added here to be emptied by a reset.
void resetTexts() {
    CorvaneAds::ZEM_SDK_Version = "Version 3.4 Updated on 30/9/2015";
    CorvaneAds::dataObj.clear();
    CorvaneAds::isDataRead = false;
    CorvaneAds::packageName.clear();
    for (std::string* p :
         {&CorvaneAds::PackageA, &CorvaneAds::PackageB, &CorvaneAds::PackageC, &CorvaneAds::PackageD,
          &CorvaneAds::PackageE, &CorvaneAds::PackageF, &CorvaneAds::PackageG, &CorvaneAds::PackageH,
          &CorvaneAds::PackageI, &CorvaneAds::PackageJ, &CorvaneAds::UR, &CorvaneAds::AUR,
          &CorvaneAds::FBClickFillAdjustLoading, &CorvaneAds::FBClickFillAdjustSplash,
          &CorvaneAds::FBClickFillAdjustPanal, &CorvaneAds::CrossPromoPackages, &CorvaneAds::lastDocumentError})
        p->clear();
}

void resetSwitches() {
    for (bool* b : {&CorvaneAds::AdmobBigBanner,
                    &CorvaneAds::Ad_RoundRobin,
                    &CorvaneAds::BannerAd_RoundRobin,
                    &CorvaneAds::VideoAd_RoundRobin,
                    &CorvaneAds::AdmobFill,
                    &CorvaneAds::FBloadingFill,
                    &CorvaneAds::FBpanelFill,
                    &CorvaneAds::FBSplashFill,
                    &CorvaneAds::FBLevelFill,
                    &CorvaneAds::FBPauseFill,
                    &CorvaneAds::FBSucessFill,
                    &CorvaneAds::FBFailFill,
                    &CorvaneAds::FBExitFill,
                    &CorvaneAds::FBClickFill,
                    &CorvaneAds::FBClickLoadingFill,
                    &CorvaneAds::FBClickPanelFill,
                    &CorvaneAds::FBDelayFill,
                    &CorvaneAds::FBDelayLoadingFill,
                    &CorvaneAds::FBDelayPanelFill,
                    &CorvaneAds::FBBtnInteractableFill,
                    &CorvaneAds::AD_DailyRewardFlag,
                    &CorvaneAds::RatePanelMainD,
                    &CorvaneAds::AD_FullScreenHomeFlag,
                    &CorvaneAds::AD_NativePopupFlag,
                    &CorvaneAds::AD_WellcomeRewardFlag,
                    &CorvaneAds::AD_DisableStartApp,
                    &CorvaneAds::NativeLocalFlag,
                    &CorvaneAds::HaltEverything,
                    &CorvaneAds::isBackFilledEnabled,
                    &CorvaneAds::OverrideFlag})
        *b = false;
    // These three start out on, which is why they are missing from the list above.
    CorvaneAds::AdmobBigBannerSplash = CorvaneAds::AdmobBigBannerLoading = CorvaneAds::AdmobBigBannerPanel = true;
}

void resetStore() {
    resetTexts();
    resetSwitches();
    CorvaneAds::arrpackages = {};
    for (auto* list : {&CorvaneAds::arlist, &CorvaneAds::arlistgif, &CorvaneAds::arlistfullinster,
                       &CorvaneAds::NativeGameNamePopupList, &CorvaneAds::NativeGameLinkPopupList,
                       &CorvaneAds::LocalNativeGameNamePopupList, &CorvaneAds::LocalNativeGameLinkPopupList})
        list->clear();
    CorvaneAds::ni = {};
    CorvaneAds::ScreenOrientation_Landscape = 1;
    CorvaneAds::ScreenOrientation_Portrait = 2;
    CorvaneAds::Current_ScreenOrientation = 1;
    // 0 means no outcome yet; setConfig and init later set 1 for no connection or a failed fetch,
    // and init sets 2 once a document has arrived.
    CorvaneAds::isadIDS_loadcounter = 0;
    CorvaneAds::xmlObj.reset();
}

const ClassState::Registrar reset{resetStore};

// Returns false so that a caller can record, log and report a refusal in one return statement.
bool rejected(const std::string& error) {
    CorvaneAds::lastDocumentError = error;
    Debug::logError("Configuration document not applied: " + error);
    return false;
}

// Time 0 gives "00:00 01 January,1970". The months come from a table, so the text does not depend
// on the locale.
std::string utcStamp(std::time_t now) {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d %02d %s,%04d", utc.tm_hour, utc.tm_min, utc.tm_mday, months[utc.tm_mon],
                  utc.tm_year + 1900);
    return text;
}

}  // namespace

// Without a connection this returns before the package, app name and bundle values are stored,
// though the orientation and debug flag are already set. The handler may be null.
void CorvaneAds::setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                           const std::string& AppBundleVersion, std::shared_ptr<NetworkHandler> handler,
                           int orientation) {
    Current_ScreenOrientation = orientation;
    Debug::log("ZEM SDK::" + ZEM_SDK_Version);
    // Assigned on each call, so calling again with a connection lifts an earlier halt.
    HaltEverything = !UtilsZemSdk::isInternetConnected();
    UtilsZemSdk::isDebugOn = debugMode;
    if (HaltEverything) {
        isadIDS_loadcounter = 1;  // the start-up controller hides its home-ad panel on seeing the halt
        Debug::log("ZEM SDK::Internet not Available. Dont Expect any ads.");
        return;
    }
    packageName = mpackageName;
    if (handler) {
        handler->seturl();
        handler->setPackage(mpackageName);
    }
    AdIDs::AppName = AppName;
    AdIDs::AppBundleID = AppBundleVersion;
}

void CorvaneAds::init(const std::optional<std::string>& data) {
    if (HaltEverything) {
        lastDocumentError = "no connection: the store is halted";
        return;
    }
    if (!data) {
        isadIDS_loadcounter = 1;
        lastDocumentError = "no document: the fetch failed";
        return;
    }
    // Set before decryption and parsing, so 2 says only that a document arrived, not that it was
    // accepted.
    isadIDS_loadcounter = 2;
    setDataObj(StringCipher::Decrypt(*data, AGameUtils::Cipher_Passwords));
}

void CorvaneAds::setDataObj(const std::string& text) {
    // The online document is always taken, even after the account document.
    if (DocumentKind::next == XML::Global) isDataRead = false;
    if (HaltEverything) {
        lastDocumentError = "no connection: the store is halted";
        return;
    }
    UtilsZemSdk::Log("Setting Data for Parsing.");
    // For kinds other than Global the first document taken wins, and later ones are turned away.
    if (isDataRead) {
        UtilsZemSdk::Log("Data Already Set...");
        lastDocumentError = "a document of this kind was already taken";
        return;
    }
    dataObj = text;
    // Set before parsing, so a document counts as taken even if ParseJson then refuses it.
    isDataRead = true;
    if (ParseJson()) UtilsZemSdk::Log("Successfully Read::::");
}

bool CorvaneAds::ParseJson() {
    // Cleared first, so that an empty error after the call means the document was applied.
    lastDocumentError.clear();
    std::string error;
    auto root = StrictXml::parse(dataObj, error);
    if (!root) return rejected(error);
    // The old tree is replaced only once the new text has parsed; a malformed document leaves it
    // in place, although dataObj already holds the new text.
    xmlObj = std::move(root);
    return getIDs();
}

// Takes plain text straight to the parser, past decryption, the halt and the isDataRead check.
bool CorvaneAds::temp_parsingxml(const std::string& text) {
    dataObj = text;
    return ParseJson();
}

bool CorvaneAds::getIDs() {
    // Copied once, so every element of this document is read as the same kind.
    const XML kind = DocumentKind::next;
    Debug::log("------------------------ XML " + std::string(kindName(kind)) + " ------------------------");
    for (const XmlElement& element : xmlObj->children) {
        // In no namespace: a qualified name reads "{uri}IDs".
        if (element.name != "IDs") continue;
        IdsReader reader(element, kind);
        // Stops at the first element that fails. Values applied before that point stay, and the
        // StartApp id is not stored. A root without IDs children counts as success.
        if (!reader.apply()) return rejected(reader.error());
    }
    InitializeAllAdNetworks();
    return true;
}

// Replaces a placement's order: old entries with this mp_id go first, then "a,b" adds a at
// position 0 and b at position 1. Empty pieces keep their position, so "a,,b" puts b at 2, and
// empty text adds one empty name at 0.
void CorvaneAds::setdata_orderstring(int mp_id, const std::string& text) {
    std::erase_if(ni.idnetowrk.adnetwork, [mp_id](const ADNetwork& entry) { return entry.mp_id == mp_id; });
    std::size_t start = 0;
    for (int order = 0;; ++order) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, which makes the count huge; substr cuts it at the end
        // of the text.
        ni.addata(mp_id, text.substr(start, comma - start), order);
        if (comma == std::string::npos) return;
        start = comma + 1;
    }
}

std::string CorvaneAds::decryptID(const std::string& value) {
    // Works on code points, so a character of several bytes moves as a whole.
    std::u32string id = Utf8::decode(value);
    if (id.size() <= 4) {
        UtilsZemSdk::Log("Unable to Decrypt ID. Please verify the Encrypted IDs.");
        return "";
    }
    // Pairs of the middle were swapped; the first character, and the last of an even length, stay put.
    const std::size_t middleEnd = id.size() % 2 == 0 ? id.size() - 1 : id.size();
    // "abcdef" becomes "acbedf" and "abcde" becomes "acbed". Swapping again restores the input, so
    // the same steps serve both directions.
    for (std::size_t i = 1; i + 1 < middleEnd; i += 2) std::swap(id[i], id[i + 1]);
    return Utf8::encode(id);
}

// "apps/Racer.v2.apk" gives "Racer.v2", as only the last extension is dropped. A dot in the folder
// part alone passes the first test but still gives none.
std::optional<std::string> CorvaneAds::GetProductName(const std::string& address) {
    if (address.find('/') == std::string::npos || address.find('.') == std::string::npos) return std::nullopt;
    const std::string file = address.substr(address.rfind('/') + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    return file.substr(0, dot);
}

bool CorvaneAds::isapppresent(const std::string& name) {
    if (Application::platform() != RuntimePlatform::Android) return false;
    return PackageManager::getPackageInfo(name, 0).has_value();
}

std::string CorvaneAds::getaddsurlpackage() {
    // Nine of the ten entries: the last one is never offered.
    return arrpackages[Random::range(0, 9)];
}

// hasKey tells a key never written from one stored as empty text, so even an empty id is written
// the first time.
void CorvaneAds::InitializeAllAdNetworks() {
    // Skipping an unchanged value spares a durable write on every document.
    if (PlayerPrefs::hasKey("StartAppID") && PlayerPrefs::getString("StartAppID") == AdIDs::StartAppID) return;
    PlayerPrefs::setString("StartAppID", AdIDs::StartAppID);
}

// Made on the first call and stored, so later calls return the same text for as long as the
// preference is kept.
std::string CorvaneAds::getUniqueID() {
    using namespace std::chrono;
    // Milliseconds of local time since 0001-01-01, as the original platform's clock counts them.
    constexpr long long epochFromYearOne = 62135596800000LL;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, so two hours ahead adds 7200000. The stamp joined to
    // this number is in UTC, not local time.
    const long long localMs =
        duration_cast<milliseconds>(now.time_since_epoch()).count() + local.tm_gmtoff * 1000LL + epochFromYearOne;
    if (PlayerPrefs::getString("getUniqueIDs").empty())
        PlayerPrefs::setString("getUniqueIDs", std::to_string(localMs) + utcStamp(seconds));
    return PlayerPrefs::getString("getUniqueIDs");
}

}  // namespace ZemAdSdk
