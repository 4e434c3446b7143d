#pragma once
#include "platform/ads/SandboxAd.h"

#include <functional>

// The ad a network without ad objects keeps per format (Unity Ads placements, Chartboost's cache,
// IronSource, AppLovin): its answers go to handlers the network's static calls set.
class NetworkAd : public SandboxAd {
public:
    NetworkAd(AdNetwork network, AdFormat format) : SandboxAd(network, format, "") {}

    using SandboxAd::destroyAd;
    using SandboxAd::fetch;
    using SandboxAd::hideBanner;
    using SandboxAd::load;
    using SandboxAd::loadUnanswered;
    using SandboxAd::present;
    using SandboxAd::presentIfFilled;
    using SandboxAd::record;
    using SandboxAd::sandbox;
    using SandboxAd::setId;
    using SandboxAd::showBanner;

    // A handler's owner, to test before it runs.
    static Ref<Object> guard(const Object& owner) { return const_cast<Object*>(&owner); }

    std::function<void()> loaded;
    std::function<void(const std::string&)> failedToLoad;
    std::function<void()> opened;
    std::function<void(AdResult)> closed;

protected:
    void onLoaded() override { call(loaded); }
    void onFailedToLoad(const std::string& error) override {
        if (failedToLoad) failedToLoad(error);
    }
    void onOpened() override { call(opened); }
    void onClosed(AdResult result) override {
        if (closed) closed(result);
    }

private:
    static void call(const std::function<void()>& f) {
        if (f) f();
    }
};
