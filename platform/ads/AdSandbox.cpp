/*
 * Plays the part of the ad networks: decides whether loads fill, delivers answers later, and keeps
 * track of full-screen ads and banners on show. Ads register with add and remove, and their
 * answers wait in a queue that beforeUpdate empties as they fall due. present opens a showing; the
 * close button, closeTopmost or the timer ends it through close, which reports the result to the
 * ad. Ads may disappear at any time, so queued answers and showings hold a weak life token to test
 * before calling them.
 */
#include "platform/ads/AdSandbox.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/NetworkAd.h"
#include "platform/ads/SandboxAd.h"

#include <algorithm>

namespace {

// Flattens the pair into one index: UnityAds (2) with Banner (2) gives 2 * 5 + 2 = 12.
size_t slotOf(AdNetwork network, AdFormat format) {
    return static_cast<size_t>(network) * adFormatCount + static_cast<size_t>(format);
}

}  // namespace

AdSandbox::AdSandbox(SandboxProfile profile) : AdSandbox(std::move(profile), Settings{}) {}

AdSandbox::AdSandbox(SandboxProfile profile, Settings settings)
    : profile_(std::move(profile)), settings_(settings), random_(profile_.seed) {}

// The sandbox's own ads go first, while its lists are still whole. Ads held elsewhere then lose
// their back pointer, which would otherwise dangle.
AdSandbox::~AdSandbox() {
    networkAds_.clear();
    shared_.clear();
    for (SandboxAd* ad : ads_) ad->sandbox_ = nullptr;
}

// Returns null, with an error logged, when there is no runtime or no sandbox module; callers have
// to check.
AdSandbox* AdSandbox::current() {
    AdSandbox* sandbox = Runtime::exists() ? Runtime::current().findModule<AdSandbox>() : nullptr;
    if (!sandbox) Debug::logError("No ad sandbox is installed: the ad networks do nothing");
    return sandbox;
}

double AdSandbox::now() const { return Time::realtimeExact(); }

AdSandbox::Showing::~Showing() = default;

void AdSandbox::add(SandboxAd& ad) { ads_.insert(&ad); }

void AdSandbox::remove(SandboxAd& ad) {
    ads_.erase(&ad);
    std::erase_if(banners_, [&](const Banner& b) { return b.ad == &ad; });
    // The showing itself stays on screen; only its pointer is cleared, so closing it later calls
    // nobody.
    for (auto& s : showing_)
        if (s->ad == &ad) s->ad = nullptr;
}

void AdSandbox::post(const SandboxAd& ad, double delay, std::function<void()> answer) {
    // The frame number forces a wait until a later frame even with zero delay, so an answer never
    // arrives inside the call that asked for it.
    answers_.push_back({ad.life_, Time::frameCount() + 1, now() + delay, std::move(answer)});
}

bool AdSandbox::drawFill(AdNetwork network, AdFormat format) {
    const SandboxProfile::Fill& fill = profile_.behaviour(network, format).fill;
    if (!fill.sequence.empty()) {
        int& taken = fillTaken_[slotOf(network, format)];
        // The last entry repeats once the sequence is used up: with {true, false}, the loads get
        // true, false, false and so on.
        const size_t at = std::min<size_t>(taken, fill.sequence.size() - 1);
        ++taken;
        return fill.sequence[at];
    }
    // Keeps the top 53 bits of a 64-bit value, as many as a double holds exactly, and scales them
    // into [0, 1). A probability of 0 therefore never fills and 1 always does.
    const double draw = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return draw < fill.probability;
}

void AdSandbox::setFill(AdNetwork network, AdFormat format, double probability) {
    SandboxProfile::Fill& fill = profile_.behaviour(network, format).fill;
    // drawFill prefers a sequence, so the probability would have no effect while one remained.
    fill.sequence.clear();
    fill.probability = probability;
}

void AdSandbox::setLoaded(AdNetwork network, AdFormat format, bool loaded) {
    for (SandboxAd* ad : ads_)
        if (ad->network() == network && ad->format() == format) ad->forceLoaded(loaded);
}

// Creates the ad on first request and returns the same one afterwards. The list holds pointers, so
// earlier references stay valid when it grows.
NetworkAd& AdSandbox::networkAd(AdNetwork network, AdFormat format) {
    for (auto& ad : networkAds_)
        if (ad->network() == network && ad->format() == format) return *ad;
    networkAds_.push_back(std::make_unique<NetworkAd>(network, format));
    return *networkAds_.back();
}

void AdSandbox::start(AdNetwork network, std::string key) {
    started_[static_cast<size_t>(network)] = true;
    keys_[static_cast<size_t>(network)] = std::move(key);
}

bool AdSandbox::started(AdNetwork network) const { return started_[static_cast<size_t>(network)]; }
const std::string& AdSandbox::key(AdNetwork network) const { return keys_[static_cast<size_t>(network)]; }

void AdSandbox::present(SandboxAd& ad) {
    auto s = std::make_unique<Showing>();
    s->network = ad.network();
    s->format = ad.format();
    s->id = ad.id();
    s->opened = now();
    s->life = ad.life_;
    s->ad = &ad;
    if (settings_.overlays) {
        // The address stays the same when the unique_ptr moves into showing_, whereas an index
        // would shift as other showings close.
        const Showing* key = s.get();
        s->overlay = AdOverlay::fullScreen(ad.network(), ad.format(), ad.id(), [this, key] { closeShowing(key); });
    }
    showing_.push_back(std::move(s));
    recorder_.recordShown({ad.network(), ad.format(), ad.id(), now()});
    // Capturing the ad by reference works because deliverDue drops the answer once the ad's life
    // token has expired.
    post(ad, 0.0, [&ad] { ad.onOpened(); });
}

void AdSandbox::closeShowing(const Showing* which) {
    for (size_t i = 0; i < showing_.size(); ++i)
        if (showing_[i].get() == which) return close(i, true);
}

void AdSandbox::bannerShown(SandboxAd& ad, const BannerSlot& slot) {
    // Read before the old entry is removed, so moving or redrawing a visible banner is not
    // recorded as another showing.
    const bool wasVisible = std::ranges::any_of(banners_, [&](const Banner& b) { return b.ad == &ad; });
    if (!wasVisible) recorder_.recordShown({ad.network(), ad.format(), ad.id(), now()});
    bannerHidden(ad);
    banners_.push_back({&ad, settings_.overlays ? AdOverlay::banner(ad.network(), ad.id(), slot) : nullptr});
}

void AdSandbox::bannerHidden(SandboxAd& ad) {
    std::erase_if(banners_, [&](const Banner& b) { return b.ad == &ad; });
}

void AdSandbox::beforeUpdate() {
    // Answers go first, so when an ad's opening and its timed close fall due in the same pass, it
    // hears onOpened before onClosed.
    deliverDue();
    closeDue();
}

void AdSandbox::deliverDue() {
    const int frame = Time::frameCount();
    const double t = now();
    std::vector<Answer> due;
    std::vector<Answer> later;
    for (auto& a : answers_) (a.frame <= frame && a.due <= t ? due : later).push_back(std::move(a));
    // The due answers are now in a local list, so callbacks can post new ones without disturbing
    // the loop.
    answers_ = std::move(later);
    // Stable, so answers due at the same moment keep the order in which they were posted.
    std::stable_sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.due < b.due; });
    for (auto& a : due) {
        const auto life = a.life.lock();
        // Tested just before each call, because an earlier answer in this pass may have destroyed
        // the ad.
        if (!life) continue;
        // The ad still lives: find it to ask after its owner.
        const auto owner = std::find_if(ads_.begin(), ads_.end(), [&](SandboxAd* ad) { return ad->life_ == life; });
        if (owner != ads_.end() && (*owner)->answerable()) a.fn();
    }
}

void AdSandbox::closeDue() {
    if (!settings_.autoClose) return;
    const double t = now();
    for (size_t i = 0; i < showing_.size();) {
        const auto& s = *showing_[i];
        if (t - s.opened >= profile_.behaviour(s.network, s.format).show)
            close(i, false);
        else
            ++i;
    }
}

bool AdSandbox::closeTopmost() {
    if (showing_.empty()) return false;
    close(showing_.size() - 1, true);
    return true;
}

// With a show time of 5 seconds, a rewarded ad the player closes after 3 is Skipped; closed after
// 5, or by the timer, it gets the profile's result.
AdResult AdSandbox::resultOf(const Showing& s, bool byPlayer) const {
    const SandboxProfile::Behaviour& b = profile_.behaviour(s.network, s.format);
    // A video closed before its end is skipped, whatever the profile says it would have been.
    if (byPlayer && s.format == AdFormat::Rewarded && now() - s.opened < b.show) return AdResult::Skipped;
    return b.result;
}

void AdSandbox::close(size_t index, bool byPlayer) {
    // Taken out of the list before the callback, which may present or close other ads. The overlay
    // stays until this function returns.
    std::unique_ptr<Showing> s = std::move(showing_[index]);
    showing_.erase(showing_.begin() + static_cast<long>(index));
    const AdResult result = resultOf(*s, byPlayer);
    // The pointer, the life token and the owner are all tested, since the ad or its owner may have
    // gone while the showing was open.
    if (s->ad && !s->life.expired() && s->ad->answerable()) s->ad->onClosed(result);
}
