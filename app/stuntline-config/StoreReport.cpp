/*
 * Copies configuration held in static members, plus one stored preference, into JSON objects. A
 * report shows the store as it stands at the call and does not follow later changes. The largest,
 * corvaneAds(), is merged from three helpers that each build a part. ordered_json keeps keys in
 * the order they were added, so the order of the code is the order of the output.
 */
#include "app/stuntline-config/StoreReport.h"

#include "engine/core/PlayerPrefs.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/startup/Corvaniclocal.h"

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;
using json = nlohmann::ordered_json;

namespace {

// Each entry becomes a three-element array of id, name and order. Starting from json::array()
// makes an empty network list come out as [] instead of null.
json placementOrders() {
    json entries = json::array();
    for (const auto& e : CorvaneAds::ni.idnetowrk.adnetwork)
        entries.push_back(json::array({e.mp_id, e.network_adname, e.netowrk_adorder}));
    return entries;
}

// The library reads a brace list as an object only while each element is a pair that starts with a
// string. One entry of another shape would turn the whole list into an array, and update() in
// corvaneAds() would throw on it.
json textFields() {
    return {
        {"ZEM_SDK_Version", CorvaneAds::ZEM_SDK_Version},
        {"dataObj", CorvaneAds::dataObj},
        {"packageName", CorvaneAds::packageName},
        {"PackageA", CorvaneAds::PackageA},
        {"PackageB", CorvaneAds::PackageB},
        {"PackageC", CorvaneAds::PackageC},
        {"PackageD", CorvaneAds::PackageD},
        {"PackageE", CorvaneAds::PackageE},
        {"PackageF", CorvaneAds::PackageF},
        {"PackageG", CorvaneAds::PackageG},
        {"PackageH", CorvaneAds::PackageH},
        {"PackageI", CorvaneAds::PackageI},
        {"PackageJ", CorvaneAds::PackageJ},
        {"UR", CorvaneAds::UR},
        {"AUR", CorvaneAds::AUR},
        {"FBClickFillAdjustLoading", CorvaneAds::FBClickFillAdjustLoading},
        {"FBClickFillAdjustSplash", CorvaneAds::FBClickFillAdjustSplash},
        {"FBClickFillAdjustPanal", CorvaneAds::FBClickFillAdjustPanal},
        {"CrossPromoPackages", CorvaneAds::CrossPromoPackages},
    };
}

// The keys are plain strings that nothing ties to the members, so a new or renamed flag has to be
// entered here by hand.
json switches() {
    return {
        {"isDataRead", CorvaneAds::isDataRead},
        {"AdmobBigBanner", CorvaneAds::AdmobBigBanner},
        {"AdmobBigBannerSplash", CorvaneAds::AdmobBigBannerSplash},
        {"AdmobBigBannerLoading", CorvaneAds::AdmobBigBannerLoading},
        {"AdmobBigBannerPanel", CorvaneAds::AdmobBigBannerPanel},
        {"Ad_RoundRobin", CorvaneAds::Ad_RoundRobin},
        {"BannerAd_RoundRobin", CorvaneAds::BannerAd_RoundRobin},
        {"VideoAd_RoundRobin", CorvaneAds::VideoAd_RoundRobin},
        {"AdmobFill", CorvaneAds::AdmobFill},
        {"FBloadingFill", CorvaneAds::FBloadingFill},
        {"FBpanelFill", CorvaneAds::FBpanelFill},
        {"FBSplashFill", CorvaneAds::FBSplashFill},
        {"FBLevelFill", CorvaneAds::FBLevelFill},
        {"FBPauseFill", CorvaneAds::FBPauseFill},
        {"FBSucessFill", CorvaneAds::FBSucessFill},
        {"FBFailFill", CorvaneAds::FBFailFill},
        {"FBExitFill", CorvaneAds::FBExitFill},
        {"FBClickFill", CorvaneAds::FBClickFill},
        {"FBClickLoadingFill", CorvaneAds::FBClickLoadingFill},
        {"FBClickPanelFill", CorvaneAds::FBClickPanelFill},
        {"FBDelayFill", CorvaneAds::FBDelayFill},
        {"FBDelayLoadingFill", CorvaneAds::FBDelayLoadingFill},
        {"FBDelayPanelFill", CorvaneAds::FBDelayPanelFill},
        {"FBBtnInteractableFill", CorvaneAds::FBBtnInteractableFill},
        {"AD_DailyRewardFlag", CorvaneAds::AD_DailyRewardFlag},
        {"RatePanelMainD", CorvaneAds::RatePanelMainD},
        {"AD_FullScreenHomeFlag", CorvaneAds::AD_FullScreenHomeFlag},
        {"AD_NativePopupFlag", CorvaneAds::AD_NativePopupFlag},
        {"AD_WellcomeRewardFlag", CorvaneAds::AD_WellcomeRewardFlag},
        {"AD_DisableStartApp", CorvaneAds::AD_DisableStartApp},
        {"NativeLocalFlag", CorvaneAds::NativeLocalFlag},
        {"HaltEverything", CorvaneAds::HaltEverything},
        {"isBackFilledEnabled", CorvaneAds::isBackFilledEnabled},
        {"OverrideFlag", CorvaneAds::OverrideFlag},
    };
}

// xmlObj may be empty, which gives a JSON null. Both branches are wrapped in json because the
// conditional operator needs one common type.
json listsAndNumbers() {
    return {
        {"arrpackages", CorvaneAds::arrpackages},
        {"arlist", CorvaneAds::arlist},
        {"arlistgif", CorvaneAds::arlistgif},
        {"arlistfullinster", CorvaneAds::arlistfullinster},
        {"NativeGameNamePopupList", CorvaneAds::NativeGameNamePopupList},
        {"NativeGameLinkPopupList", CorvaneAds::NativeGameLinkPopupList},
        {"LocalNativeGameNamePopupList", CorvaneAds::LocalNativeGameNamePopupList},
        {"LocalNativeGameLinkPopupList", CorvaneAds::LocalNativeGameLinkPopupList},
        {"ni", placementOrders()},
        {"ScreenOrientation_Landscape", CorvaneAds::ScreenOrientation_Landscape},
        {"ScreenOrientation_Portrait", CorvaneAds::ScreenOrientation_Portrait},
        {"Current_ScreenOrientation", CorvaneAds::Current_ScreenOrientation},
        {"isadIDS_loadcounter", CorvaneAds::isadIDS_loadcounter},
        // The root element by its name.
        {"xmlObj", CorvaneAds::xmlObj ? json(CorvaneAds::xmlObj->name) : json(nullptr)},
    };
}

}  // namespace

json StoreReport::corvaneAds() {
    json store = textFields();
    // update() appends new keys behind the existing ones and overwrites a key that is already
    // there. The three groups share no key, so nothing is lost; a name repeated in a later group
    // would replace the earlier value.
    store.update(switches());
    store.update(listsAndNumbers());
    return store;
}

// Walks the table AdIDs::textFields() returns, name beside pointer, so a field added to that table
// shows up here without a change. The two counts are added by hand after it.
json StoreReport::adIds() {
    json ids = json::object();
    for (const auto& [name, field] : AdIDs::textFields()) ids[name] = *field;
    ids["NativePopupCount"] = AdIDs::NativePopupCount;
    ids["LocalNativePopupCount"] = AdIDs::LocalNativePopupCount;
    return ids;
}

json StoreReport::gameUtils() {
    return {{"MORE_APPS_DN", AGameUtils::MORE_APPS_DN},
            {"FLURRY_ID", AGameUtils::FLURRY_ID},
            {"PACKAGE_NAME", AGameUtils::PACKAGE_NAME}};
}

json StoreReport::corvaniclocal() { return {{"xmltype", std::string(kindName(Corvaniclocal::xmltype))}}; }

// A preference that was never stored gives null, one stored as an empty text gives "", so a reader
// can tell the two apart.
json StoreReport::prefs() {
    return {
        {"StartAppID", PlayerPrefs::hasKey("StartAppID") ? json(PlayerPrefs::getString("StartAppID")) : json(nullptr)}};
}
