/*
 * Holds the load and show state shared by the ad types and leaves timing, fill and display to the
 * sandbox. A load draws its fill, posts an answer after the latency and then calls onLoaded or
 * onFailedToLoad; present uses the loaded ad up. loadSerial_ ties a load's answer to its request,
 * so a newer load or a destroy voids older ones.
 */
#include "platform/ads/SandboxAd.h"

#include "engine/core/Time.h"
#include "platform/ads/AdSandbox.h"

SandboxAd::SandboxAd(AdNetwork network, AdFormat format, std::string id)
    : network_(network), format_(format), id_(std::move(id)), sandbox_(AdSandbox::current()) {
    if (sandbox_) sandbox_->add(*this);
}

SandboxAd::~SandboxAd() {
    if (sandbox_) sandbox_->remove(*this);
}

void SandboxAd::bindTo(const Object& owner) {
    owner_ = const_cast<Object*>(&owner);
    bound_ = true;
}

// An ad never bound to an owner can be answered; a bound one only while owner_ still refers to its
// object.
bool SandboxAd::answerable() const { return !bound_ || owner_; }

void SandboxAd::record(AdCallKind call) {
    if (sandbox_) sandbox_->recorder().record({network_, format_, call, id_, Time::realtimeExact()});
}

void SandboxAd::load(AdCallKind call) {
    record(call);
    fetch();
}

void SandboxAd::fetch() {
    if (!sandbox_) return;
    const unsigned serial = ++loadSerial_;
    // Fill is decided now, so a later setFill does not change this load. If a second fetch raises
    // the serial from 1 to 2, the answer carrying 1 is dropped.
    const bool filled = sandbox_->drawFill(network_, format_);
    sandbox_->post(*this, sandbox_->profile().behaviour(network_, format_).latency, [this, serial, filled] {
        if (serial == loadSerial_) answerLoad(filled);
    });
}

void SandboxAd::loadUnanswered(AdCallKind call) {
    record(call);
    ++loadSerial_;
}

void SandboxAd::answerLoad(bool filled) {
    // Set before the handler runs, so the handler can present the ad at once; a failed load also
    // drops an ad held earlier.
    loaded_ = filled;
    if (filled)
        onLoaded();
    else
        onFailedToLoad("No fill");
}

void SandboxAd::forceLoaded(bool loaded) {
    // Voids a pending load, whose answer would otherwise overwrite the forced state.
    ++loadSerial_;
    loaded_ = loaded;
    if (!sandbox_) return;
    sandbox_->post(*this, 0.0, [this, loaded] {
        if (loaded)
            onLoaded();
        else
            onFailedToLoad("The ad has expired");
    });
}

bool SandboxAd::present() {
    record(AdCallKind::Show);
    if (!sandbox_ || !loaded_) return false;
    loaded_ = false;
    sandbox_->present(*this);
    return true;
}

// Draws the fill at show time and ignores loaded_, so no earlier load is needed.
bool SandboxAd::presentIfFilled() {
    record(AdCallKind::Show);
    if (!sandbox_ || !sandbox_->drawFill(network_, format_)) return false;
    sandbox_->present(*this);
    return true;
}

void SandboxAd::showBanner(const BannerSlot& slot) {
    bannerVisible_ = true;
    if (sandbox_) sandbox_->bannerShown(*this, slot);
}

void SandboxAd::hideBanner() {
    bannerVisible_ = false;
    if (sandbox_) sandbox_->bannerHidden(*this);
}

void SandboxAd::destroyAd() {
    record(AdCallKind::Destroy);
    ++loadSerial_;
    loaded_ = false;
    if (bannerVisible_) hideBanner();
}
