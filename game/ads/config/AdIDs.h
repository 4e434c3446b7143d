#pragma once
#include <string>
#include <utility>
#include <vector>

namespace ZemAdSdk {

// Every ad-network identifier the configuration documents carry, and the native-popup texts.
class AdIDs {
public:
    // AdMob
    static inline std::string AdmobBannerID, AdmobNormalBannerID, AdmobBigBannerID, AdmobPanalBigBannerID,
        AdmobLoadingBigBannerID, AdmobInterID, AdmobInter_CustomID, AdmobInter_HighID, AdmobVideoID, AdmobNative;
    // Other services
    static inline std::string LeadboltAppTrackerID, HeyZapPublisherKey, FlurryID, GoogleAnalyticsID, UnityAdID,
        StartAppID, ChartAppID, ChartSignID, IronSourceId, AppLovinId;
    // The app, as setConfig was told
    static inline std::string AppName, AppBundleID;
    // Facebook: the app id, videos, banner
    static inline std::string FBAnalyticID, FBVideoID, FBVideoID_Custom, FBVideoID_All, FBBannerID;
    // Facebook native placements and their variants
    static inline std::string FBNativeID, FBNativeLoadingID, FBNativeExitID, FBNativePauseID, FBNativeSucessID,
        FBNativeFailID, FBNativeFullScreenID;
    static inline std::string FBNativeID_Custom, FBNativeLoadingID_Custom, FBNativeExitID_Custom,
        FBNativePauseID_Custom, FBNativeSucessID_Custom, FBNativeFailID_Custom;
    static inline std::string FBNativeID_All, FBNativeLoadingID_All, FBNativeExitID_All, FBNativePauseID_All,
        FBNativeSucessID_All, FBNativeFailID_All;
    // Facebook interstitials
    static inline std::string FBInterID, FBInter_CustomID, FBInter_AllID, FBInterPanelID, FBInterPanel_CustomID,
        FBInterPanel_AllID, FBInterExitID, FBInterExit_CustomID, FBInterExit_AllID;
    // Native popup
    static inline int NativePopupCount = 0, LocalNativePopupCount = 0;
    static inline std::string NativeTitle, NativeBodyText, NativeGameName, NativeURL, LocalNativeGameName,
        LocalNativeURL;
    // Seconds before an interstitial, as decimal text
    static inline std::string AdDelayValue = "1";

    // Every text field by its name, in declaration order.
    static const std::vector<std::pair<const char*, std::string*>>& textFields();
};

}  // namespace ZemAdSdk
