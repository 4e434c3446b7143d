/*
 * Maps AdMob-style objects onto SandboxAd. Public calls go down to the base class (load, present,
 * destroyAd), and its outcomes come back through the on... overrides, which run the game's
 * callbacks. Banners add a hidden flag and a computed screen slot, because they appear by
 * themselves once loaded.
 */
#include "platform/ads/AdMob.h"

#include "engine/core/Screen.h"
#include "platform/ads/AdSandbox.h"

namespace {

// An empty std::function throws when called, so callbacks the game has not set are skipped here.
void call(const std::function<void()>& f) {
    if (f) f();
}
void call(const std::function<void(const std::string&)>& f, const std::string& message) {
    if (f) f(message);
}

}  // namespace

AdMob::BannerView::BannerView(const Object& owner, std::string adUnitId, AdSize size, AdPosition position)
    : SandboxAd(AdNetwork::AdMob, AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {
    bindTo(owner);
}

void AdMob::BannerView::loadAd() { load(); }

void AdMob::BannerView::show() {
    // Cleared even when no ad is held yet, so that a load still under way shows the banner when it
    // finishes.
    hidden_ = false;
    record(AdCallKind::Show);
    if (holdsAd()) showBanner(slot());
}

void AdMob::BannerView::hide() {
    // Remembered beyond this call: a load that finishes later leaves the banner out of sight until
    // show is called.
    hidden_ = true;
    record(AdCallKind::Hide);
    hideBanner();
}

void AdMob::BannerView::destroy() { destroyAd(); }

void AdMob::BannerView::onLoaded() {
    // The banner goes up before the callback runs, so a callback that calls hide has the last
    // word.
    if (!hidden_) showBanner(slot());
    call(onAdLoaded);
}

void AdMob::BannerView::onFailedToLoad(const std::string& error) {
    // A failed load also takes down a banner left from an earlier one.
    hideBanner();
    call(onAdFailedToLoad, error);
}

// Works in pixels from the top left corner. With density 2 on a 1280 x 720 screen, a Banner at
// Bottom is 640 x 100, at x = (1280 - 640) / 2 = 320 and y = 720 - 100 = 620.
BannerSlot AdMob::BannerView::slot() const {
    const float density = sandbox() ? sandbox()->settings().density : 1.0f;
    const float screenW = static_cast<float>(Screen::width());
    const float screenH = static_cast<float>(Screen::height());
    BannerSlot s;
    s.width = (size_ == AdSize::MediumRectangle ? 300.0f : 320.0f) * density;
    s.height = (size_ == AdSize::MediumRectangle ? 250.0f : 50.0f) * density;
    // Replaces the scaled width before the position is worked out, so a smart banner gets x = 0 in
    // every position.
    if (size_ == AdSize::SmartBanner) s.width = screenW;
    switch (position_) {
        case AdPosition::Top: s.x = (screenW - s.width) / 2; break;
        case AdPosition::Bottom:
            s.x = (screenW - s.width) / 2;
            s.y = screenH - s.height;
            break;
        case AdPosition::TopLeft: break;
        case AdPosition::TopRight: s.x = screenW - s.width; break;
    }
    return s;
}

AdMob::InterstitialAd::InterstitialAd(const Object& owner, std::string adUnitId)
    : SandboxAd(AdNetwork::AdMob, AdFormat::Interstitial, std::move(adUnitId)) {
    bindTo(owner);
}

void AdMob::InterstitialAd::loadAd() { load(); }
void AdMob::InterstitialAd::show() { present(); }
void AdMob::InterstitialAd::destroy() { destroyAd(); }
void AdMob::InterstitialAd::onLoaded() { call(onAdLoaded); }
void AdMob::InterstitialAd::onFailedToLoad(const std::string& error) { call(onAdFailedToLoad, error); }
void AdMob::InterstitialAd::onOpened() { call(onAdOpening); }
void AdMob::InterstitialAd::onClosed(AdResult) { call(onAdClosed); }

AdMob::RewardBasedVideoAd::RewardBasedVideoAd() : SandboxAd(AdNetwork::AdMob, AdFormat::Rewarded, "") {}

// Looks up the sandbox on each call, so the result follows whichever one is installed now.
AdMob::RewardBasedVideoAd& AdMob::RewardBasedVideoAd::instance() {
    AdSandbox* sandbox = AdSandbox::current();
    static RewardBasedVideoAd detached;  // the object a runtime without a sandbox hands out
    return sandbox ? sandbox->shared<RewardBasedVideoAd>() : detached;
}

void AdMob::RewardBasedVideoAd::loadAd(const std::string& adUnitId) {
    // The identifier must be set before load, since this one object serves any unit.
    setId(adUnitId);
    load();
}

void AdMob::RewardBasedVideoAd::show() { present(); }
void AdMob::RewardBasedVideoAd::onLoaded() { call(onAdLoaded); }
void AdMob::RewardBasedVideoAd::onFailedToLoad(const std::string& error) { call(onAdFailedToLoad, error); }
void AdMob::RewardBasedVideoAd::onOpened() { call(onAdOpening); }

void AdMob::RewardBasedVideoAd::onClosed(AdResult result) {
    // A skipped or failed video gives no reward, and no callback tells the game that it closed.
    if (result == AdResult::Finished) call(onAdRewarded);
}
