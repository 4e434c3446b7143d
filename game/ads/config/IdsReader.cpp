/*
 * Applies one configuration document to the static fields of the ad store, the identifier holder
 * and the helpers. The reader takes a root element and its kind; apply() then runs the read steps
 * in a fixed order, some of them just for certain kinds, and finally moves DocumentKind::next on.
 * The steps share one attribute reader, whose ok() state carries a failure from one step to the
 * next and decides the result. Values are written straight into the shared fields as they are
 * read, so a document that fails halfway leaves behind what was stored before the failure. Some
 * steps use fields filled by earlier ones.
 */
#include "game/ads/config/IdsReader.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/DocumentKind.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "platform/analytics/AnalyticsEvent.h"

#include <array>

namespace ZemAdSdk {

namespace {

// The popup lists are sized by "NativePopupCount". A count past this is a valid number that the reader will
// not allocate for: the two lists, the count and the pick keep what they had, a warning says why, and the rest
// of the document is read (only a count that is not a decimal integer, or is negative, fails the document).
constexpr int maxPopupCount = 1000;

// One switch: the attribute to read, the field it sets and the value handed over for a missing
// attribute. That value can differ from the field's initial one: FBDelayFill starts as false but
// has true here.
struct FlagRow {
    const char* attribute;
    bool* target;
    bool absent;
};

// The fallback is the name of a second attribute, not a literal value, unlike whenAbsent in
// OrderRow.
struct VariantRow {
    const char* attribute;
    const char* fallback;
    std::string* target;
};

// Here whenAbsent is the literal comma-separated order itself, with the networks in sequence.
struct OrderRow {
    const char* attribute;
    const char* whenAbsent;
};

// The Exit and Panel rows of FBInterestial fall back straight to FBInterestialID, not to one
// another, so FBInterestial_Exit_AllID does not pick up FBInterestial_ExitID. The native rows fall
// back to the base attribute of their own screen.
const std::array<VariantRow, 22> identifierVariants{{
    {"FBNative_AllID", "FBNativeID", &AdIDs::FBNativeID_All},
    {"FBNative_Loading_AllID", "FBNativeLoadingID", &AdIDs::FBNativeLoadingID_All},
    {"FBNative_Exit_AllID", "FBNativeExitID", &AdIDs::FBNativeExitID_All},
    {"FBNative_Fail_AllID", "FBNativeFailID", &AdIDs::FBNativeFailID_All},
    {"FBNative_Pause_AllID", "FBNativePauseID", &AdIDs::FBNativePauseID_All},
    {"FBNative_Success_AllID", "FBNativeSuccessID", &AdIDs::FBNativeSucessID_All},
    {"FBNative_CustomID", "FBNativeID", &AdIDs::FBNativeID_Custom},
    {"FBNative_Loading_CustomID", "FBNativeLoadingID", &AdIDs::FBNativeLoadingID_Custom},
    {"FBNative_Exit_CustomID", "FBNativeExitID", &AdIDs::FBNativeExitID_Custom},
    {"FBNative_Fail_CustomID", "FBNativeFailID", &AdIDs::FBNativeFailID_Custom},
    {"FBNative_Pause_CustomID", "FBNativePauseID", &AdIDs::FBNativePauseID_Custom},
    {"FBNative_Success_CustomID", "FBNativeSuccessID", &AdIDs::FBNativeSucessID_Custom},
    {"FBInterestial_CustomID", "FBInterestialID", &AdIDs::FBInter_CustomID},
    {"FBInterestial_AllID", "FBInterestialID", &AdIDs::FBInter_AllID},
    {"FBInterestial_ExitID", "FBInterestialID", &AdIDs::FBInterExitID},
    {"FBInterestial_Exit_AllID", "FBInterestialID", &AdIDs::FBInterExit_AllID},
    {"FBInterestial_Exit_CustomID", "FBInterestialID", &AdIDs::FBInterExit_CustomID},
    {"FBInterestial_PanelID", "FBInterestialID", &AdIDs::FBInterPanelID},
    {"FBInterestial_Panel_AllID", "FBInterestialID", &AdIDs::FBInterPanel_AllID},
    {"FBInterestial_Panel_CustomID", "FBInterestialID", &AdIDs::FBInterPanel_CustomID},
    {"AdmobInter_Custom", "AdmobInter", &AdIDs::AdmobInter_CustomID},
    {"AdmobInter_High", "AdmobInter", &AdIDs::AdmobInter_HighID},
}};

// The array size must equal the number of rows. A larger size compiles but fills the rest with
// null pointers, which the loop in readLeadingSwitches would dereference; the same holds for the
// other tables with targets.
const std::array<FlagRow, 13> leadingSwitches{{
    {"FBLoadingFill", &CorvaneAds::FBloadingFill, false},
    {"FBPanelFill", &CorvaneAds::FBpanelFill, false},
    {"FBSplashFill", &CorvaneAds::FBSplashFill, false},
    {"AD_RoundRobin", &CorvaneAds::Ad_RoundRobin, false},
    {"AD_BigBanner", &CorvaneAds::AdmobBigBanner, false},
    {"AD_BigBannerSplash", &CorvaneAds::AdmobBigBannerSplash, true},
    {"AD_BigBannerLoading", &CorvaneAds::AdmobBigBannerLoading, true},
    {"AD_BigBannerPanel", &CorvaneAds::AdmobBigBannerPanel, true},
    {"AD_BannerRoundRobin", &CorvaneAds::BannerAd_RoundRobin, false},
    {"AD_DailyReward", &CorvaneAds::AD_DailyRewardFlag, false},
    {"AD_FullScreenHome", &CorvaneAds::AD_FullScreenHomeFlag, false},
    {"AD_WelComeReward", &CorvaneAds::AD_WellcomeRewardFlag, false},
    {"DisableStartApp", &CorvaneAds::AD_DisableStartApp, false},
}};

const std::array<FlagRow, 8> popupSwitches{{
    {"AD_VideoRoundRobin", &CorvaneAds::VideoAd_RoundRobin, false},
    {"RatePanelMainD", &CorvaneAds::RatePanelMainD, false},
    {"FBLevelFill", &CorvaneAds::FBLevelFill, false},
    {"FBPauseFill", &CorvaneAds::FBPauseFill, false},
    {"FBSucessFill", &CorvaneAds::FBSucessFill, false},
    {"FBFailFill", &CorvaneAds::FBFailFill, false},
    {"FBExitFill", &CorvaneAds::FBExitFill, false},
    {"FBClickFill", &CorvaneAds::FBClickFill, false},
}};

const std::array<FlagRow, 6> trailingSwitches{{
    {"FBClickLoadingFill", &CorvaneAds::FBClickLoadingFill, false},
    {"FBClickPanelFill", &CorvaneAds::FBClickPanelFill, false},
    {"FBDelayFill", &CorvaneAds::FBDelayFill, true},
    {"FBDelayLoadingFill", &CorvaneAds::FBDelayLoadingFill, true},
    {"FBDelayPanelFill", &CorvaneAds::FBDelayPanelFill, true},
    {"FB_BtnInterActableFill", &CorvaneAds::FBBtnInteractableFill, true},
}};

// By placement id, 0 to 8.
const std::array<OrderRow, 9> placementOrders{{
    {"SelectionAdOrder", "fb,admob,unityad,chartboost,ironsource,applovin"},
    {"GpAdOrder", "fb,admob,unityad,chartboost,ironsource,applovin"},
    {"ExitAdOrder", "fb,unityad,chartboost,ironsource,applovin"},
    {"BannerAdOrder", "admob,fb,applovin,unity"},
    {"RewardVideoAdOrder", "admob,fb,unityad,chartboost,ironsource,applovin"},
    {"NativeAdOrderLoading", "fb,admob"},
    {"NativeAdOrder", "fb,admob"},
    {"NativeAdOrderPanal", "fb,admob"},
    {"SplashAdOrder", "startapp,fb,admob,unityad,chartboost,ironsource,applovin"},
}};

// Position i belongs to the letter 'A' + i, so 0 is PackageA and 9 is PackageJ. readBackFillBlock
// pairs these fields with the names built by lettered(), so the order must not change.
const std::array<std::string*, 10> packageFields{
    &CorvaneAds::PackageA, &CorvaneAds::PackageB, &CorvaneAds::PackageC, &CorvaneAds::PackageD, &CorvaneAds::PackageE,
    &CorvaneAds::PackageF, &CorvaneAds::PackageG, &CorvaneAds::PackageH, &CorvaneAds::PackageI, &CorvaneAds::PackageJ};

// A uniform pick among the entries of a popup list.
int randomIndex(int count) { return Random::range(0, count); }

// "Package" + letter, "GICONUR_" + letter and the like.
std::string lettered(const char* prefix, int index) { return prefix + std::string(1, static_cast<char>('A' + index)); }

}  // namespace

// The steps consult this kind and not DocumentKind::next, which advanceKind() changes at the end.
IdsReader::IdsReader(const XmlElement& element, XML kind) : attributes_(element), kind_(kind) {}

// Returns false when a read has failed; the kind then stays where it was, so the next document is
// still expected to be of this kind. Nothing already stored is rolled back.
bool IdsReader::apply() {
    if (isLocalOrGlobal()) {
        readIdentifiers();
        readIdentifierVariants();
        readLeadingSwitches();
        readLocalPopupFlag();
        readLocalPopupGroup();
        readPopupTexts();
        readOrders();
        readTrailingSwitches();
        readOverrideFlag();
    }
    // The switch and the cross-promotion packages are read for every kind. A Local document stores
    // the switch but skips the two blocks it opens, even when it turns the switch on.
    const bool backFill = readBackFillSwitch();
    readCrossPromoPackages();
    if (backFill && kind_ != XML::Local) {
        // Must run before readPromotions(), which on platforms other than Android copies the
        // package fields filled here.
        readBackFillBlock();
        readPromotions();
    }
    if (isLocalOrGlobal()) readAddresses();
    if (!attributes_.ok()) return false;
    advanceKind();
    return true;
}

void IdsReader::readIdentifiers() {
    ConfigAttributeReader& a = attributes_;
    if (a.ok() && !a.find("IronSource")) Debug::log("!!!!!!!!  Here We Go !!!!!!!");
    a.text("IronSource", AdIDs::IronSourceId, "");
    a.text("AppLovin", AdIDs::AppLovinId, "");
    a.required("AdmobBanner", AdIDs::AdmobBannerID);
    a.text("AdmobBigBanner", AdIDs::AdmobBigBannerID, "");
    // This line and the next use AdmobBigBannerID as their default, so it has to be read first;
    // otherwise they would take the value left by an earlier document.
    a.text("AdmobPanalBigBanner", AdIDs::AdmobPanalBigBannerID, AdIDs::AdmobBigBannerID);
    a.text("AdmobLoadingBigBanner", AdIDs::AdmobLoadingBigBannerID, AdIDs::AdmobBigBannerID);
    a.text("AdmobNormalBanner", AdIDs::AdmobNormalBannerID, "");
    a.required("AdmobInter", AdIDs::AdmobInterID);
    // The value arrives scrambled and is stored after decryptID(). When the attribute is missing,
    // the field keeps its old value.
    if (const auto scrambled = a.required("LeadboltAppTrackerID"))
        AdIDs::LeadboltAppTrackerID = CorvaneAds::decryptID(*scrambled);
    a.required("HeyZapPublisherKey", AdIDs::HeyZapPublisherKey);
    a.required("FlurryID", AdIDs::FlurryID);
    a.required("GoogleAnalyticsID", AdIDs::GoogleAnalyticsID);
    a.required("UnityAdID", AdIDs::UnityAdID);
    a.required("StartApp", AdIDs::StartAppID);
    a.required("FBAnalyticID", AdIDs::FBAnalyticID);
    a.required("FBNativeID", AdIDs::FBNativeID);
    a.required("FBInterestialID", AdIDs::FBInterID);
    a.required("FBBannerID", AdIDs::FBBannerID);
    a.required("ADmobnative", AdIDs::AdmobNative);
    a.keep("AdmobVideo", AdIDs::AdmobVideoID);
    a.text("CBAppID", AdIDs::ChartAppID, "");
    a.text("CBSignatureID", AdIDs::ChartSignID, "");
    a.keep("FBVideoID", AdIDs::FBVideoID);
    a.keep("FBVideoID_AllID", AdIDs::FBVideoID_All);
    a.keep("FBVideoID_CustomID", AdIDs::FBVideoID_Custom);
    a.keep("FBNativeLoadingID", AdIDs::FBNativeLoadingID);
    a.keep("FBNativeExitID", AdIDs::FBNativeExitID);
    a.keep("FBNativeFailID", AdIDs::FBNativeFailID);
    a.keep("FBNativePauseID", AdIDs::FBNativePauseID);
    a.keep("FBNativeSuccessID", AdIDs::FBNativeSucessID);
    a.keep("FBNativeFullScreenID", AdIDs::FBNativeFullScreenID);
}

void IdsReader::readIdentifierVariants() {
    for (const VariantRow& row : identifierVariants) attributes_.textElse(row.attribute, row.fallback, *row.target);
}

void IdsReader::readLeadingSwitches() {
    for (const FlagRow& row : leadingSwitches) attributes_.flag(row.attribute, *row.target, row.absent);
}

// Just a Global document reads the switch, with true as the value for a missing attribute. In a
// Local document the field keeps what it had, initially false, and that decides whether
// readLocalPopupGroup() does anything.
void IdsReader::readLocalPopupFlag() {
    if (kind_ == XML::Global) attributes_.flag("LocalNativePopup", CorvaneAds::NativeLocalFlag, true);
    if (attributes_.ok())
        Debug::log(std::string("NativeLocalFlag : ") + (CorvaneAds::NativeLocalFlag ? "True" : "False"));
}

// Reads the same NativePopupCount, NativeGameName and NativeURL attributes as readBackFillBlock(),
// but into the Local lists. A Global document with both switches on therefore fills both sets from
// the same entries and picks from each separately.
void IdsReader::readLocalPopupGroup() {
    if (!attributes_.ok() || !CorvaneAds::NativeLocalFlag) return;
    int count = 0;
    if (!readPopupLists(count, CorvaneAds::LocalNativeGameNamePopupList, CorvaneAds::LocalNativeGameLinkPopupList,
                        "LocalNativeGameNamePopupList", "LocalNativeGameLinkPopupList"))
        return;
    AdIDs::LocalNativePopupCount = count;
    // With a count of 0 the lists are now empty and there is nothing to pick, so the previously
    // chosen link and name stay.
    if (count <= 0) return;
    // One index serves both lists, so that the link and the name belong to the same game.
    const int k = randomIndex(count);
    AdIDs::LocalNativeURL = CorvaneAds::LocalNativeGameLinkPopupList[k];
    AdIDs::LocalNativeGameName = CorvaneAds::LocalNativeGameNamePopupList[k];
}

void IdsReader::readPopupTexts() {
    ConfigAttributeReader& a = attributes_;
    a.text("NativeTitle", AdIDs::NativeTitle, "New Game Available");
    a.text("NativeBodyText", AdIDs::NativeBodyText, "Do you want to download a new version ?");
    // A Local document leaves these two fields untouched.
    if (kind_ == XML::Global) {
        a.flag("AD_NativePopup", CorvaneAds::AD_NativePopupFlag, false);
        a.text("adDelay", AdIDs::AdDelayValue, "1");
    }
    for (const FlagRow& row : popupSwitches) a.flag(row.attribute, *row.target, row.absent);
    a.text("FBClickFillAdjust", CorvaneAds::FBClickFillAdjustSplash, "-1");
    a.text("FBClickFillAdjustPanal", CorvaneAds::FBClickFillAdjustPanal, "-1");
    a.text("FBClickFillAdjustLoading", CorvaneAds::FBClickFillAdjustLoading, "-1");
}

// The row's position is the placement id passed to the store: row 3 is BannerAdOrder, so without
// that attribute placement 3 gets "admob,fb,applovin,unity". An attribute that is present but
// empty is passed on as empty text, since the default replaces just a missing one.
void IdsReader::readOrders() {
    if (!attributes_.ok()) return;
    for (int id = 0; id < static_cast<int>(placementOrders.size()); ++id) {
        const OrderRow& row = placementOrders[id];
        CorvaneAds::setdata_orderstring(id, attributes_.find(row.attribute).value_or(row.whenAbsent));
    }
}

void IdsReader::readTrailingSwitches() {
    for (const FlagRow& row : trailingSwitches) attributes_.flag(row.attribute, *row.target, row.absent);
}

// A missing or empty value means false, with a warning. The letter 't' is tested before 'f', so a
// value holding both counts as true, and a value with neither leaves the field as it was.
void IdsReader::readOverrideFlag() {
    if (!attributes_.ok()) return;
    const auto value = attributes_.find("OverrideFlag");
    if (!value) {
        Debug::logWarning("OverrideFlag attribute not found");
        CorvaneAds::OverrideFlag = false;
    } else if (value->empty()) {
        Debug::logWarning("OverrideFlag attribute have no value");
        CorvaneAds::OverrideFlag = false;
    } else if (ConfigAttributeReader::hasLetter(*value, 't')) {
        CorvaneAds::OverrideFlag = true;
    } else if (ConfigAttributeReader::hasLetter(*value, 'f')) {
        CorvaneAds::OverrideFlag = false;
    }
    attributes_.requiredFlag("ADMobFill", CorvaneAds::AdmobFill);
}

// Returns what this document itself says, which can differ from the stored switch. A value with
// neither 't' nor 'n' keeps the stored switch in a Global document and clears it in the other
// kinds, yet the result is false in both cases, so the back-fill block is skipped.
bool IdsReader::readBackFillSwitch() {
    const auto value = attributes_.required("BackFillEnabled");
    if (!value) return false;
    const bool on = ConfigAttributeReader::hasLetter(*value, 't');
    if (on)
        CorvaneAds::isBackFilledEnabled = true;
    else if (ConfigAttributeReader::hasLetter(*value, 'n'))
        CorvaneAds::isBackFilledEnabled = false;
    else
        CorvaneAds::isBackFilledEnabled = kind_ == XML::Global && CorvaneAds::isBackFilledEnabled;
    return on;
}

// Joins PackageA to PackageE with '*', as in "a*b*c*d*e". The text is built in a local string, so
// a missing package leaves the previous joined value whole.
void IdsReader::readCrossPromoPackages() {
    std::string joined;
    for (int i = 0; i < 5; ++i) {
        const auto value = attributes_.required(lettered("Package", i));
        if (!value) return;
        joined += (i ? "*" : "") + *value;
    }
    CorvaneAds::CrossPromoPackages = joined;
}

void IdsReader::readBackFillBlock() {
    if (!attributes_.ok()) return;
    Debug::log("NativeGameLinkPopupList    - - - - -XML AGlobal - - - - - - ");
    int count = 0;
    // A false result may mean just a count over the cap, so the packages below are still read; the
    // old lists, count and pick then stay together.
    if (readPopupLists(count, CorvaneAds::NativeGameNamePopupList, CorvaneAds::NativeGameLinkPopupList,
                       "NativeGameNamePopupList", "NativeGameLinkPopupList")) {
        AdIDs::NativePopupCount = count;
        if (count > 0) {
            const int k = randomIndex(count);
            AdIDs::NativeURL = CorvaneAds::NativeGameLinkPopupList[k];
            AdIDs::NativeGameName = CorvaneAds::NativeGameNamePopupList[k];
        }
    }
    for (int i = 0; i < 10; ++i) attributes_.required(lettered("Package", i), *packageFields[i]);
}

// Rebuilds the lists from nothing, so entries of an earlier document do not linger. The check
// comes before the first clear(), which keeps the old lists when the document has already failed.
// Filtered lists can end up shorter than the number of attributes, even empty, so their positions
// do not correspond to letters.
void IdsReader::readPromotions() {
    if (!attributes_.ok()) return;
    CorvaneAds::arlistgif.clear();
    offerFiltered(CorvaneAds::arlistgif, "GICONUR");
    for (int i = 0; i < 9; ++i) offerFiltered(CorvaneAds::arlistgif, lettered("GICONUR_", i));
    CorvaneAds::arlistfullinster.clear();
    for (int i = 0; i < 10; ++i) offerFiltered(CorvaneAds::arlistfullinster, lettered("FullInsterUR_", i));
    // Android fills arlist with the filtered addresses and leaves arrpackages alone; other
    // platforms do the reverse, copying all ten fields unfiltered so that index i still matches
    // its letter.
    if (Application::platform() == RuntimePlatform::Android) {
        CorvaneAds::arlist.clear();
        for (int i = 0; i < 10; ++i) offerFiltered(CorvaneAds::arlist, lettered("Package", i));
    } else {
        for (int i = 0; i < 10; ++i) CorvaneAds::arrpackages[i] = *packageFields[i];
    }
}

void IdsReader::readAddresses() {
    attributes_.required("DN", AGameUtils::MORE_APPS_DN);
    attributes_.required("FlurryID", AGameUtils::FLURRY_ID);
    attributes_.required("UR", CorvaneAds::UR);
    attributes_.required("AUR", CorvaneAds::AUR);
}

// The sequence is Local, then AGlobal, then Global, where it stays. Leaving AGlobal also needs a
// nonzero load counter, meaning that a fetch has ended one way or the other. The counter is then
// set back to 0, so the next outcome can be told apart from this one.
void IdsReader::advanceKind() {
    if (kind_ == XML::Global) {
        Debug::log("Globalxml type complete");
        AnalyticsEvent::send("OnlineGame XML Available");
    } else if (kind_ == XML::Local) {
        DocumentKind::next = XML::AGlobal;
        Debug::log("localadscomplete");
        AnalyticsEvent::send("InGame XML Available");
    } else if (CorvaneAds::isadIDS_loadcounter != 0) {
        DocumentKind::next = XML::Global;
        CorvaneAds::isadIDS_loadcounter = 0;
        Debug::log("Acount type complete");
        AnalyticsEvent::send("Account XML Available");
    }
    UtilsZemSdk::Log(CorvaneAds::CrossPromoPackages);
}

// Checks the count before touching anything, so on false the caller's count and lists are
// unchanged. A negative count fails the document through fail(), while one over the cap returns
// false without doing so.
bool IdsReader::readPopupLists(int& count, std::vector<std::string>& names, std::vector<std::string>& links,
                               const char* namesLabel, const char* linksLabel) {
    const auto parsed = attributes_.integer("NativePopupCount");
    if (!parsed) return false;
    if (*parsed < 0) {
        attributes_.fail("attribute \"NativePopupCount\" is negative: " + std::to_string(*parsed));
        return false;
    }
    if (*parsed > maxPopupCount) {
        Debug::logWarning("NativePopupCount " + std::to_string(*parsed) + " is over the cap of " +
                          std::to_string(maxPopupCount) + ": the popup lists keep what they had");
        return false;
    }
    count = *parsed;
    // Sizes both lists to the count up front, so the two stay parallel. A missing entry remains an
    // empty string at its index: with a count of 3 and no NativeGameName1, the names are first,
    // empty, third.
    names.assign(count, "");
    links.assign(count, "");
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        if (auto name = attributes_.find("NativeGameName" + index)) {
            names[i] = std::move(*name);
            Debug::log(std::string(namesLabel) + "[" + index + "] : " + names[i]);
        }
        if (auto link = attributes_.find("NativeURL" + index)) {
            links[i] = std::move(*link);
            Debug::log(std::string(linksLabel) + "[" + index + "] : " + links[i]);
        }
    }
    return true;
}

// Adds the full address, not the product name, which serves just for the check against installed
// apps. A missing attribute, an address that yields no name or an app reported as present is
// skipped without failing the document.
void IdsReader::offerFiltered(std::vector<std::string>& list, const std::string& attribute) const {
    const auto address = attributes_.find(attribute);
    if (!address) return;
    const auto name = CorvaneAds::GetProductName(*address);
    if (name && !CorvaneAds::isapppresent(*name)) list.push_back(*address);
}

}  // namespace ZemAdSdk
