#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerSlot.h"

#include <functional>
#include <memory>
#include <string>

// What a sandbox network draws in place of a real ad, labelled with the network and the format: a
// full-screen ad with a close button, a banner strip at its slot, or a native ad's picture inside a
// view of the host's panel. The objects go when the overlay does.
class AdOverlay {
public:
    static std::unique_ptr<AdOverlay> fullScreen(AdNetwork network, AdFormat format, const std::string& id,
                                                 std::function<void()> close);
    static std::unique_ptr<AdOverlay> banner(AdNetwork network, const std::string& id, const BannerSlot& slot);
    static std::unique_ptr<AdOverlay> inView(GameObject& view, AdNetwork network, AdFormat format,
                                             const std::string& what);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    GameObject* root() const { return root_.get(); }
    // The label a player reads, for tests.
    static std::string label(AdNetwork network, AdFormat format);

private:
    explicit AdOverlay(GameObject* root) : root_(root) {}
    Ref<GameObject> root_;
    std::shared_ptr<std::function<void()>> close_;
};
