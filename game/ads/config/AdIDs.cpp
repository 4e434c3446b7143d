/*
 * Pairs the name of each text setting with the address of its static string, so that code can
 * reach the settings by name or walk them as a list. The reset registered with ClassState walks
 * that same list to empty the strings, then restores what emptying cannot: the delay's default and
 * the two popup counters. A new text setting therefore needs an entry in the table as well as its
 * declaration, or a reset leaves its old value in place.
 */
#include "game/ads/config/AdIDs.h"

#include "engine/core/ClassState.h"

namespace ZemAdSdk {

namespace {

const ClassState::Registrar reset{[] {
    // Goes through the table rather than naming fields, and it also empties AdDelayValue, so the
    // defaults have to follow this loop.
    for (const auto& [name, field] : AdIDs::textFields()) field->clear();
    // The delay is read as decimal text, so its reset value is "1" rather than empty; set before
    // the loop, it would be wiped.
    AdIDs::AdDelayValue = std::string("1");
    // The counters are integers and have no place in a table of string pointers, so they are reset
    // by hand.
    AdIDs::NativePopupCount = 0;
    AdIDs::LocalNativePopupCount = 0;
}};

}  // namespace

// The list itself is const but the strings it points to are not: writing through a pair's pointer
// changes the static member directly. The names repeat the members' spelling, "Panal" and "Sucess"
// included, so a lookup must use exactly that.
const std::vector<std::pair<const char*, std::string*>>& AdIDs::textFields() {
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // it. The pointers stay valid because they refer to static members.
    static const std::vector<std::pair<const char*, std::string*>> fields{
        {"AdmobBannerID", &AdIDs::AdmobBannerID},
        {"AdmobNormalBannerID", &AdIDs::AdmobNormalBannerID},
        {"AdmobBigBannerID", &AdIDs::AdmobBigBannerID},
        {"AdmobPanalBigBannerID", &AdIDs::AdmobPanalBigBannerID},
        {"AdmobLoadingBigBannerID", &AdIDs::AdmobLoadingBigBannerID},
        {"AdmobInterID", &AdIDs::AdmobInterID},
        {"AdmobInter_CustomID", &AdIDs::AdmobInter_CustomID},
        {"AdmobInter_HighID", &AdIDs::AdmobInter_HighID},
        {"AdmobVideoID", &AdIDs::AdmobVideoID},
        {"AdmobNative", &AdIDs::AdmobNative},
        {"LeadboltAppTrackerID", &AdIDs::LeadboltAppTrackerID},
        {"HeyZapPublisherKey", &AdIDs::HeyZapPublisherKey},
        {"FlurryID", &AdIDs::FlurryID},
        {"GoogleAnalyticsID", &AdIDs::GoogleAnalyticsID},
        {"UnityAdID", &AdIDs::UnityAdID},
        {"StartAppID", &AdIDs::StartAppID},
        {"ChartAppID", &AdIDs::ChartAppID},
        {"ChartSignID", &AdIDs::ChartSignID},
        {"IronSourceId", &AdIDs::IronSourceId},
        {"AppLovinId", &AdIDs::AppLovinId},
        {"AppName", &AdIDs::AppName},
        {"AppBundleID", &AdIDs::AppBundleID},
        {"FBAnalyticID", &AdIDs::FBAnalyticID},
        {"FBVideoID", &AdIDs::FBVideoID},
        {"FBVideoID_Custom", &AdIDs::FBVideoID_Custom},
        {"FBVideoID_All", &AdIDs::FBVideoID_All},
        {"FBBannerID", &AdIDs::FBBannerID},
        {"FBNativeID", &AdIDs::FBNativeID},
        {"FBNativeLoadingID", &AdIDs::FBNativeLoadingID},
        {"FBNativeExitID", &AdIDs::FBNativeExitID},
        {"FBNativePauseID", &AdIDs::FBNativePauseID},
        {"FBNativeSucessID", &AdIDs::FBNativeSucessID},
        {"FBNativeFailID", &AdIDs::FBNativeFailID},
        {"FBNativeFullScreenID", &AdIDs::FBNativeFullScreenID},
        {"FBNativeID_Custom", &AdIDs::FBNativeID_Custom},
        {"FBNativeLoadingID_Custom", &AdIDs::FBNativeLoadingID_Custom},
        {"FBNativeExitID_Custom", &AdIDs::FBNativeExitID_Custom},
        {"FBNativePauseID_Custom", &AdIDs::FBNativePauseID_Custom},
        {"FBNativeSucessID_Custom", &AdIDs::FBNativeSucessID_Custom},
        {"FBNativeFailID_Custom", &AdIDs::FBNativeFailID_Custom},
        {"FBNativeID_All", &AdIDs::FBNativeID_All},
        {"FBNativeLoadingID_All", &AdIDs::FBNativeLoadingID_All},
        {"FBNativeExitID_All", &AdIDs::FBNativeExitID_All},
        {"FBNativePauseID_All", &AdIDs::FBNativePauseID_All},
        {"FBNativeSucessID_All", &AdIDs::FBNativeSucessID_All},
        {"FBNativeFailID_All", &AdIDs::FBNativeFailID_All},
        {"FBInterID", &AdIDs::FBInterID},
        {"FBInter_CustomID", &AdIDs::FBInter_CustomID},
        {"FBInter_AllID", &AdIDs::FBInter_AllID},
        {"FBInterPanelID", &AdIDs::FBInterPanelID},
        {"FBInterPanel_CustomID", &AdIDs::FBInterPanel_CustomID},
        {"FBInterPanel_AllID", &AdIDs::FBInterPanel_AllID},
        {"FBInterExitID", &AdIDs::FBInterExitID},
        {"FBInterExit_CustomID", &AdIDs::FBInterExit_CustomID},
        {"FBInterExit_AllID", &AdIDs::FBInterExit_AllID},
        {"NativeTitle", &AdIDs::NativeTitle},
        {"NativeBodyText", &AdIDs::NativeBodyText},
        {"NativeGameName", &AdIDs::NativeGameName},
        {"NativeURL", &AdIDs::NativeURL},
        {"LocalNativeGameName", &AdIDs::LocalNativeGameName},
        {"LocalNativeURL", &AdIDs::LocalNativeURL},
        {"AdDelayValue", &AdIDs::AdDelayValue},
    };
    return fields;
}

}  // namespace ZemAdSdk
