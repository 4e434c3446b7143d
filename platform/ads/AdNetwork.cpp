/*
 * Converts the ad enums to and from their text names and tells which formats a network serves.
 * Names sit in arrays indexed by enumerator value, so one table serves both directions, and its
 * order has to follow the enum declaration.
 */
#include "platform/ads/AdNetwork.h"

#include <array>

namespace {

// Raising the count without adding a name compiles but leaves a null entry, from which no
// std::string may be built.
constexpr std::array<const char*, adNetworkCount> networkNames = {"admob",    "fb",         "unityads", "chartboost",
                                                                  "startapp", "ironsource", "applovin"};
constexpr std::array<const char*, adFormatCount> formatNames = {"interstitial", "rewarded", "banner", "native",
                                                                "splash"};
// The lengths here and for callNames are written by hand and must grow with their enums.
constexpr std::array<const char*, 3> resultNames = {"finished", "skipped", "failed"};
constexpr std::array<const char*, 6> callNames = {"load", "show", "hide", "destroy", "cache", "preload"};

// Searches for an exact, case-sensitive match and turns its index into the enumerator: "fb" is
// found at index 1, which is AdNetwork::Facebook.
template <class E, size_t N>
std::optional<E> named(const std::array<const char*, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    // An unknown or empty name gives no value, so the caller has to handle that case.
    return std::nullopt;
}

}  // namespace

std::string adNetworkName(AdNetwork network) { return networkNames[static_cast<size_t>(network)]; }
std::optional<AdNetwork> adNetworkNamed(const std::string& name) { return named<AdNetwork>(networkNames, name); }
std::string adFormatName(AdFormat format) { return formatNames[static_cast<size_t>(format)]; }
std::optional<AdFormat> adFormatNamed(const std::string& name) { return named<AdFormat>(formatNames, name); }
std::string adResultName(AdResult result) { return resultNames[static_cast<size_t>(result)]; }
std::optional<AdResult> adResultNamed(const std::string& name) { return named<AdResult>(resultNames, name); }
std::string adCallName(AdCallKind call) { return callNames[static_cast<size_t>(call)]; }

bool adNetworkServes(AdNetwork network, AdFormat format) {
    // No default label, so a compiler can warn when a new format is not handled.
    switch (format) {
        case AdFormat::Interstitial:
        case AdFormat::Rewarded: return true;
        case AdFormat::Banner:
            return network == AdNetwork::AdMob || network == AdNetwork::Facebook || network == AdNetwork::UnityAds ||
                   network == AdNetwork::AppLovin;
        case AdFormat::Native: return network == AdNetwork::Facebook;
        case AdFormat::Splash: return network == AdNetwork::StartApp;
    }
    return false;
}
