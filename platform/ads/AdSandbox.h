#pragma once
#include "engine/core/EngineModule.h"
#include "platform/ads/AdCallRecorder.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerSlot.h"
#include "platform/ads/SandboxAd.h"
#include "platform/ads/SandboxProfile.h"

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AdOverlay;
class NetworkAd;

// The sandbox that stands in for the seven ad networks' SDKs: it answers loads after the profile's
// latency with its fill, keeps shown ads on screen for their duration, and records every call.
// The runtime's owner installs it (`runtime.addModule(std::make_unique<AdSandbox>(profile))`); a
// network call made with none installed logs an error and does nothing.
class AdSandbox : public EngineModule {
public:
    struct Settings {
        // Full-screen ads close by themselves after their show time; in a window the player closes them.
        bool autoClose = true;
        // Draw the labelled overlays of shown ads.
        bool overlays = true;
        // Screen pixels per density-independent point.
        float density = 1.0f;
    };

    explicit AdSandbox(SandboxProfile profile);
    AdSandbox(SandboxProfile profile, Settings settings);
    ~AdSandbox() override;

    // The installed sandbox, or none with an error logged.
    static AdSandbox* current();

    const SandboxProfile& profile() const { return profile_; }
    const Settings& settings() const { return settings_; }
    AdCallRecorder& recorder() { return recorder_; }

    // Every live ad of this network and format now holds an ad (its loaded answer follows on the next
    // frame) or has lost it, as an expired ad does (its failed answer follows).
    void setLoaded(AdNetwork network, AdFormat format, bool loaded);
    // From now on this network's format fills with probability p.
    void setFill(AdNetwork network, AdFormat format, double probability);

    // Full-screen ads on screen, oldest first.
    struct Showing {
        AdNetwork network;
        AdFormat format;
        std::string id;
        double opened;
        std::weak_ptr<char> life;
        SandboxAd* ad;
        std::unique_ptr<AdOverlay> overlay;
        ~Showing();
    };
    const std::vector<std::unique_ptr<Showing>>& showing() const { return showing_; }
    // Closes the topmost full-screen ad as its close button does; false when none is up.
    bool closeTopmost();
    // Visible banners.
    int visibleBanners() const { return static_cast<int>(banners_.size()); }

    void beforeUpdate() override;

    // For the networks.
    void add(SandboxAd& ad);
    void remove(SandboxAd& ad);
    void post(const SandboxAd& ad, double delay, std::function<void()> answer);
    bool drawFill(AdNetwork network, AdFormat format);
    void present(SandboxAd& ad);
    void bannerShown(SandboxAd& ad, const BannerSlot& slot);
    void bannerHidden(SandboxAd& ad);
    // The one ad object a network without ad objects keeps per format.
    NetworkAd& networkAd(AdNetwork network, AdFormat format);
    // An ad object the SDK itself holds, one per sandbox (AdMob's shared rewarded video).
    template <class T>
    T& shared() {
        for (auto& ad : shared_)
            if (auto* t = dynamic_cast<T*>(ad.get())) return *t;
        shared_.push_back(std::make_unique<T>());
        return static_cast<T&>(*shared_.back());
    }
    // A network's own state, one per sandbox.
    template <class T>
    T& state() {
        auto it = states_.find(std::type_index(typeid(T)));
        if (it == states_.end()) it = states_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }
    // Networks started with an application key (Chartboost, IronSource, AppLovin, Unity Ads).
    void start(AdNetwork network, std::string key);
    bool started(AdNetwork network) const;
    const std::string& key(AdNetwork network) const;

private:
    struct Answer {
        std::weak_ptr<char> life;
        int frame;
        double due;
        std::function<void()> fn;
    };
    void deliverDue();
    void closeDue();
    void close(size_t index, bool byPlayer);
    void closeShowing(const Showing* which);
    AdResult resultOf(const Showing& s, bool byPlayer) const;
    double now() const;

    SandboxProfile profile_;
    Settings settings_;
    AdCallRecorder recorder_;
    std::mt19937_64 random_;
    std::array<int, adNetworkCount * adFormatCount> fillTaken_{};
    std::vector<Answer> answers_;
    std::unordered_set<SandboxAd*> ads_;
    std::vector<std::unique_ptr<Showing>> showing_;
    struct Banner {
        SandboxAd* ad;
        std::unique_ptr<AdOverlay> overlay;
    };
    std::vector<Banner> banners_;
    std::vector<std::unique_ptr<NetworkAd>> networkAds_;
    std::vector<std::unique_ptr<SandboxAd>> shared_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::array<bool, adNetworkCount> started_{};
    std::array<std::string, adNetworkCount> keys_;
};
