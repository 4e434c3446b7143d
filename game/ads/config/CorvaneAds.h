#pragma once
#include "game/ads/config/NativeInsterAdOrder.h"
#include "game/ads/config/XmlElement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NetworkHandler;

namespace ZemAdSdk {

// The configuration store: every switch, placement order and promotion list the configuration documents
// carry, the state that loads the documents in turn, and the helpers the promotion code shares.
class CorvaneAds {
public:
    static inline std::string ZEM_SDK_Version = "Version 3.4 Updated on 30/9/2015";
    static inline std::string dataObj;
    static inline bool isDataRead = false;
    static inline std::string packageName;
    static inline std::string PackageA, PackageB, PackageC, PackageD, PackageE, PackageF, PackageG, PackageH, PackageI,
        PackageJ;
    static inline std::string UR, AUR;

    static inline bool AdmobBigBanner = false;
    static inline bool AdmobBigBannerSplash = true, AdmobBigBannerLoading = true, AdmobBigBannerPanel = true;
    static inline bool Ad_RoundRobin = false, BannerAd_RoundRobin = false, VideoAd_RoundRobin = false,
                       AdmobFill = false;
    static inline bool FBloadingFill = false, FBpanelFill = false, FBSplashFill = false, FBLevelFill = false,
                       FBPauseFill = false, FBSucessFill = false, FBFailFill = false, FBExitFill = false,
                       FBClickFill = false;
    static inline std::string FBClickFillAdjustLoading, FBClickFillAdjustSplash, FBClickFillAdjustPanal;
    static inline bool FBClickLoadingFill = false, FBClickPanelFill = false, FBDelayFill = false,
                       FBDelayLoadingFill = false, FBDelayPanelFill = false, FBBtnInteractableFill = false;
    static inline bool AD_DailyRewardFlag = false, RatePanelMainD = false, AD_FullScreenHomeFlag = false,
                       AD_NativePopupFlag = false, AD_WellcomeRewardFlag = false, AD_DisableStartApp = false,
                       NativeLocalFlag = false;

    // Promotion addresses: unfiltered elsewhere than on Android; filtered icons, GIFs and full-screen pictures.
    static inline std::array<std::string, 10> arrpackages;
    static inline std::vector<std::string> arlist, arlistgif, arlistfullinster;
    static inline std::vector<std::string> NativeGameNamePopupList, NativeGameLinkPopupList,
        LocalNativeGameNamePopupList, LocalNativeGameLinkPopupList;

    static inline bool HaltEverything = false;
    static inline bool isBackFilledEnabled = false;
    static inline NativeInsterAdOrder ni;
    static inline bool OverrideFlag = false;
    static inline std::string CrossPromoPackages;
    static inline int ScreenOrientation_Landscape = 1, ScreenOrientation_Portrait = 2, Current_ScreenOrientation = 1;
    // 0 = nothing received yet, 1 = the fetch failed or was skipped, 2 = a document was received.
    static inline int isadIDS_loadcounter = 0;
    // The root element of the document being applied.
    static inline std::optional<XmlElement> xmlObj;

    // Why the last document handed to the store was not applied; empty when it was.
    static inline std::string lastDocumentError;

    static void setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                          const std::string& AppBundleVersion, std::shared_ptr<NetworkHandler> handler,
                          int orientation);
    // A fetched document as received (still encrypted), or none when the fetch failed.
    static void init(const std::optional<std::string>& data);
    static void setDataObj(const std::string& text);
    // Parses dataObj and applies it; false (with lastDocumentError) when it is not applied.
    static bool ParseJson();
    // Applies decrypted text without the taken-once guard (the shipped document).
    static bool temp_parsingxml(const std::string& text);
    static bool getIDs();
    static void setdata_orderstring(int mp_id, const std::string& text);

    static std::string decryptID(const std::string& value);
    static std::optional<std::string> GetProductName(const std::string& address);
    static bool isapppresent(const std::string& name);
    static std::string getaddsurlpackage();
    static void InitializeAllAdNetworks();
    static std::string getUniqueID();
};

}  // namespace ZemAdSdk
