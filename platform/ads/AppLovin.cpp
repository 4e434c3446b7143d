/*
 * Passes the game's static calls to one NetworkAd per format, owned by the current sandbox, and
 * reports what happens as text messages to a named game object. Interstitial and rewarded calls go
 * through reporting, which sets the message handlers, and then load or present the ad. Banners
 * have no load call of their own: showAd fetches when nothing is held, and the answer shows the
 * banner later. The SDK key has to be set before initializeSdk, because loads made before the
 * network has started get no answer.
 */
#include "platform/ads/AppLovin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "platform/ads/AdSandbox.h"
#include "platform/ads/NetworkAd.h"

namespace {

// bannerWanted and bannerSlot outlive showAd because the banner's answer comes later and reads
// them then.
struct AppLovinState {
    AppLovin::Settings settings;
    bool bannerWanted = false;
    BannerSlot bannerSlot;
};

// With no sandbox installed, settings go to a static fallback and do not carry over to a sandbox
// installed later.
AppLovinState& state() {
    AdSandbox* sandbox = AdSandbox::current();
    static AppLovinState detached;
    return sandbox ? sandbox->state<AppLovinState>() : detached;
}

void send(const std::string& text) {
    const std::string& listener = state().settings.listener;
    if (listener.empty()) return;
    // The receiver is looked up by name for each message, so without a matching object the message
    // is dropped.
    if (GameObject* receiver = GameObject::find(listener)) receiver->sendMessage("onAppLovinEventReceived", text);
}

struct EventNames {
    const char* loaded;
    const char* failed;
    const char* displayed;
    const char* hidden;
};

NetworkAd* ad(AdFormat format) {
    AdSandbox* sandbox = AdSandbox::current();
    if (!sandbox) return nullptr;
    NetworkAd& a = sandbox->networkAd(AdNetwork::AppLovin, format);
    a.setId(state().settings.sdkKey);
    return &a;
}

NetworkAd* reporting(AdFormat format, EventNames names) {
    NetworkAd* a = ad(format);
    if (!a) return nullptr;
    a->loaded = [names] { send(names.loaded); };
    a->failedToLoad = [names](const std::string&) { send(names.failed); };
    a->opened = [names] { send(names.displayed); };
    a->closed = [format, names](AdResult result) {
        // A rewarded ad that finishes sends REWARDAPPROVEDINFO and then HIDDENREWARDED; any other
        // result sends only the hidden text.
        if (format == AdFormat::Rewarded && result == AdResult::Finished) send("REWARDAPPROVEDINFO");
        send(names.hidden);
    };
    return a;
}

bool initialised() {
    const AdSandbox* sandbox = AdSandbox::current();
    return sandbox && sandbox->started(AdNetwork::AppLovin);
}

void loadOrRecord(NetworkAd* a, AdCallKind call) {
    if (!a) return;
    if (initialised())
        a->load(call);
    else
        a->loadUnanswered(call);
}

constexpr EventNames interstitialEvents{"LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER"};
constexpr EventNames rewardedEvents{"LOADEDREWARDED", "LOADREWARDEDFAILED", "DISPLAYEDREWARDED", "HIDDENREWARDED"};

// On a 1080 by 1920 screen the default 320 by 50 slot gets x 0 for Left, 760 for Right and 380
// otherwise. Any vertical value but Top gives y 1870, at the bottom edge.
BannerSlot slotAt(AppLovin::AdPosition horizontal, AppLovin::AdPosition vertical) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    BannerSlot s;
    s.x = horizontal == AppLovin::AdPosition::Left    ? 0
          : horizontal == AppLovin::AdPosition::Right ? w - s.width
                                                      : (w - s.width) / 2;
    s.y = vertical == AppLovin::AdPosition::Top ? 0 : h - s.height;
    return s;
}

}  // namespace

void AppLovin::setSdkKey(const std::string& key) { state().settings.sdkKey = key; }

void AppLovin::initializeSdk() {
    AdSandbox* sandbox = AdSandbox::current();
    if (sandbox && !state().settings.sdkKey.empty()) sandbox->start(AdNetwork::AppLovin, state().settings.sdkKey);
}

void AppLovin::setTestAdsEnabled(const std::string& enabled) { state().settings.testAds = enabled; }
void AppLovin::setUnityAdListener(const std::string& objectName) { state().settings.listener = objectName; }
void AppLovin::setRewardedVideoUsername(const std::string& name) { state().settings.rewardedUsername = name; }
AppLovin::Settings AppLovin::settings() { return state().settings; }

void AppLovin::preloadInterstitial() {
    loadOrRecord(reporting(AdFormat::Interstitial, interstitialEvents), AdCallKind::Preload);
}

bool AppLovin::hasPreloadedInterstitial() {
    const NetworkAd* a = ad(AdFormat::Interstitial);
    return a && a->holdsAd();
}

void AppLovin::showInterstitial() {
    if (NetworkAd* a = reporting(AdFormat::Interstitial, interstitialEvents)) a->present();
}

void AppLovin::loadIncentInterstitial() {
    loadOrRecord(reporting(AdFormat::Rewarded, rewardedEvents), AdCallKind::Load);
}

bool AppLovin::isIncentInterstitialReady() {
    const NetworkAd* a = ad(AdFormat::Rewarded);
    return a && a->holdsAd();
}

void AppLovin::showRewardedInterstitial() {
    if (NetworkAd* a = reporting(AdFormat::Rewarded, rewardedEvents)) a->present();
}

void AppLovin::showAd(AdPosition horizontal, AdPosition vertical) {
    NetworkAd* a = ad(AdFormat::Banner);
    if (!a) return;
    a->record(AdCallKind::Show);
    AppLovinState& s = state();
    s.bannerWanted = true;
    s.bannerSlot = slotAt(horizontal, vertical);
    if (a->holdsAd()) {
        a->showBanner(s.bannerSlot);
        return;
    }
    if (!initialised()) return;
    // State is read when the answer arrives: the slot of a later showAd call wins, and after
    // hideAd the banner stays hidden though LOADED is still sent.
    a->loaded = [a] {
        send("LOADED");
        if (state().bannerWanted) a->showBanner(state().bannerSlot);
    };
    a->failedToLoad = [](const std::string&) { send("LOADFAILED"); };
    // fetch adds no record of its own; the call is already recorded as Show.
    a->fetch();
}

void AppLovin::hideAd() {
    NetworkAd* a = ad(AdFormat::Banner);
    if (!a) return;
    a->record(AdCallKind::Hide);
    state().bannerWanted = false;
    a->hideBanner();
}
