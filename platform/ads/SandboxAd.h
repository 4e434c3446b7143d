#pragma once
#include "engine/core/Ref.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerSlot.h"

#include <memory>
#include <string>

class AdSandbox;

// One ad object of a sandbox network: its identifier, whether it holds a loaded ad, and its answers.
// Answers always arrive on a later frame than the call that caused them, and only while this object
// lives and, once bound, while its owner does: a callback never reaches a destroyed adapter.
class SandboxAd {
public:
    SandboxAd(AdNetwork network, AdFormat format, std::string id);
    virtual ~SandboxAd();
    SandboxAd(const SandboxAd&) = delete;
    SandboxAd& operator=(const SandboxAd&) = delete;

    AdNetwork network() const { return network_; }
    AdFormat format() const { return format_; }
    const std::string& id() const { return id_; }
    bool holdsAd() const { return loaded_; }
    bool bannerVisible() const { return bannerVisible_; }

protected:
    void bindTo(const Object& owner);
    void setFormat(AdFormat format) { format_ = format; }
    void setId(std::string id) { id_ = std::move(id); }
    // Records the call and answers after the profile's latency; a later load or a destroy cancels it.
    void load(AdCallKind call = AdCallKind::Load);
    // The network's own load, with no call to record.
    void fetch();
    // A load on a network that is not started: recorded, never answered.
    void loadUnanswered(AdCallKind call);
    // Takes the loaded ad full screen; false, recorded all the same, with none loaded.
    bool present();
    // An ad the network fetches as it shows (a splash): up when the profile's fill says so.
    bool presentIfFilled();
    void showBanner(const BannerSlot& slot);
    void hideBanner();
    // Records the call, cancels pending answers and takes a banner down; a full-screen ad stays up.
    void destroyAd();
    void record(AdCallKind call);

    virtual void onLoaded() {}
    virtual void onFailedToLoad(const std::string& /*error*/) {}
    virtual void onOpened() {}
    virtual void onClosed(AdResult /*result*/) {}

    AdSandbox* sandbox() const { return sandbox_; }

private:
    friend class AdSandbox;
    bool answerable() const;
    void answerLoad(bool filled);
    void forceLoaded(bool loaded);

    AdNetwork network_;
    AdFormat format_;
    std::string id_;
    AdSandbox* sandbox_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
    Ref<Object> owner_;
    bool bound_ = false;
    bool loaded_ = false;
    bool bannerVisible_ = false;
    unsigned loadSerial_ = 0;
};
