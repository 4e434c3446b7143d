#pragma once
#include <optional>
#include <string>

// The seven sandbox networks, the kinds of ad they serve, and how a shown full-screen ad ends.
enum class AdNetwork { AdMob, Facebook, UnityAds, Chartboost, StartApp, IronSource, AppLovin };
enum class AdFormat { Interstitial, Rewarded, Banner, Native, Splash };
enum class AdResult { Finished, Skipped, Failed };
// What a network was asked to do, as the call recorder names it.
enum class AdCallKind { Load, Show, Hide, Destroy, Cache, Preload };

inline constexpr int adNetworkCount = 7;
inline constexpr int adFormatCount = 5;

// Profile and recorder names: "admob", "fb", "unityads", "chartboost", "startapp", "ironsource", "applovin".
std::string adNetworkName(AdNetwork network);
std::optional<AdNetwork> adNetworkNamed(const std::string& name);
// "interstitial", "rewarded", "banner", "native", "splash".
std::string adFormatName(AdFormat format);
std::optional<AdFormat> adFormatNamed(const std::string& name);
// "finished", "skipped", "failed".
std::string adResultName(AdResult result);
std::optional<AdResult> adResultNamed(const std::string& name);
// "load", "show", "hide", "destroy", "cache", "preload".
std::string adCallName(AdCallKind call);
// The formats a network serves; the profile accepts no other.
bool adNetworkServes(AdNetwork network, AdFormat format);
