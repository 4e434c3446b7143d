#include "platform/ads/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace {

// Above every canvas of the game, as an SDK's own window is.
constexpr int fullScreenOrder = 32000;
// Below fullScreenOrder, so a full-screen ad covers any banner.
constexpr int bannerOrder = 31000;

// Indexed by AdNetwork, as networkColours is; both must keep the enum's order.
constexpr std::array<const char*, adNetworkCount> displayNames = {
    "AdMob", "Audience Network", "Unity Ads", "Chartboost", "StartApp", "IronSource", "AppLovin"};
constexpr std::array<Color, adNetworkCount> networkColours = {{{0.20f, 0.45f, 0.85f, 1},
                                                               {0.26f, 0.40f, 0.70f, 1},
                                                               {0.15f, 0.15f, 0.18f, 1},
                                                               {0.35f, 0.60f, 0.25f, 1},
                                                               {0.85f, 0.45f, 0.15f, 1},
                                                               {0.55f, 0.25f, 0.60f, 1},
                                                               {0.10f, 0.55f, 0.60f, 1}}};
constexpr std::array<const char*, adFormatCount> formatNames = {"interstitial", "rewarded video", "banner", "native ad",
                                                                "splash ad"};

// The cast is unchecked, so it may be used only on objects made with createUI.
RectTransform& rectOf(GameObject* o) { return static_cast<RectTransform&>(o->transform()); }

// A child stretched over its parent's rectangle between two corners given as fractions of it.
GameObject* child(GameObject* parent, const std::string& name, Vector2 min, Vector2 max) {
    GameObject* o = GameObject::createUI(name);
    // The false keeps the local values instead of preserving the world position; the rectangle is
    // set just below in any case.
    o->transform().setParent(&parent->transform(), false);
    RectTransform& r = rectOf(o);
    r.setAnchorMin(min);
    r.setAnchorMax(max);
    r.setAnchoredPosition({0, 0});
    // With zero offset and zero size delta the rectangle is exactly the area between the anchors,
    // and it follows the parent when that is resized.
    r.setSizeDelta({0, 0});
    return o;
}

Text* text(GameObject* parent, const std::string& name, Vector2 min, Vector2 max, const std::string& words, int size) {
    auto* t = child(parent, name, min, max)->addComponent<Text>();
    t->setText(words);
    t->setFontSize(size);
    t->setColor(Color::white());
    t->setAlignment(TextAnchor::MiddleCenter);
    return t;
}

GameObject* canvasRoot(const std::string& name, int order) {
    GameObject* root = GameObject::createUI(name);
    root->addComponent<Canvas>()->setSortingOrder(order);
    // Keeps the ad on screen when the game loads another scene; its owner must therefore remove
    // it.
    Object::dontDestroyOnLoad(root);
    return root;
}

}  // namespace

std::string AdOverlay::label(AdNetwork network, AdFormat format) {
    return std::string(displayNames[static_cast<size_t>(network)]) + " " + formatNames[static_cast<size_t>(format)];
}

// The close button only reports the press through the callback; it does not remove the overlay
// itself.
std::unique_ptr<AdOverlay> AdOverlay::fullScreen(AdNetwork network, AdFormat format, const std::string& id,
                                                 std::function<void()> close) {
    GameObject* root = canvasRoot("SandboxAd " + adNetworkName(network) + " " + adFormatName(format), fullScreenOrder);
    GameObject* panel = child(root, "Panel", {0, 0}, {1, 1});
    panel->addComponent<Image>()->setColor(networkColours[static_cast<size_t>(network)]);
    text(panel, "Label", {0.05f, 0.45f}, {0.95f, 0.70f}, label(network, format), 56);
    text(panel, "Identifier", {0.05f, 0.30f}, {0.95f, 0.42f}, "sandbox ad · " + (id.empty() ? "no identifier" : id),
         24);
    GameObject* closeButton = child(panel, "Close", {0.90f, 0.86f}, {0.98f, 0.98f});
    closeButton->addComponent<Image>()->setColor({0, 0, 0, 0.55f});
    text(closeButton, "X", {0, 0}, {1, 1}, "X", 36);
    // The constructor is private, so std::make_unique cannot reach it.
    auto overlay = std::unique_ptr<AdOverlay>(new AdOverlay(root));
    overlay->close_ = std::make_shared<std::function<void()>>(std::move(close));
    // The button gets a weak pointer, so a press after the overlay has gone does nothing.
    std::weak_ptr<std::function<void()>> onClose = overlay->close_;
    closeButton->addComponent<Button>()->onClick.listeners.subscribe(overlay.get(), [onClose] {
        // Closing can destroy the overlay from inside this very call. The locked pointer keeps the
        // function object alive until it returns.
        if (auto f = onClose.lock(); f && *f) (*f)();
    });
    return overlay;
}

// Turns pixels into anchor fractions and flips the vertical axis. On a 1280 x 720 screen, a 640 x
// 100 slot at (320, 620) spans 0.25 to 0.75 across and 0 to about 0.14 up.
std::unique_ptr<AdOverlay> AdOverlay::banner(AdNetwork network, const std::string& id, const BannerSlot& slot) {
    GameObject* root = canvasRoot("SandboxBanner " + adNetworkName(network), bannerOrder);
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The slot counts from the top left; the canvas from the bottom left.
    GameObject* strip = child(root, "Strip", {slot.x / w, (h - slot.y - slot.height) / h},
                              {(slot.x + slot.width) / w, (h - slot.y) / h});
    strip->addComponent<Image>()->setColor(networkColours[static_cast<size_t>(network)]);
    // A strip 100 pixels high gets size 18 and an identifier of 12; one 250 high gets 28 and 18,
    // as the division by 3 drops the fraction.
    const int size = slot.height >= 200 ? 28 : 18;
    text(strip, "Label", {0, 0.35f}, {1, 1}, label(network, AdFormat::Banner), size);
    text(strip, "Identifier", {0, 0}, {1, 0.4f}, id, size * 2 / 3);
    return std::unique_ptr<AdOverlay>(new AdOverlay(root));
}

// The picture is a child of the view and has no canvas of its own, so it moves and hides with that
// view.
std::unique_ptr<AdOverlay> AdOverlay::inView(GameObject& view, AdNetwork network, AdFormat format,
                                             const std::string& what) {
    GameObject* picture = child(&view, "SandboxPicture", {0, 0}, {1, 1});
    picture->addComponent<Image>()->setColor(networkColours[static_cast<size_t>(network)]);
    // A view too small for the network's name (an icon, a badge) says only what it shows, in letters that fit.
    const auto* rect = view.getComponent<RectTransform>();
    // sizeDelta is the real size only when the anchors coincide. A zero here, or a missing
    // rectangle, counts as unknown and gets the full label.
    const Vector2 size = rect ? rect->sizeDelta() : Vector2{0, 0};
    // One short side is enough: a 100 x 24 view is small and gets letters of size 12, while a 200
    // x 100 view gets the full label.
    const bool small = size.x > 0 && size.y > 0 && (size.x < 160 || size.y < 80);
    if (small)
        text(picture, "Label", {0, 0}, {1, 1}, what, std::clamp(static_cast<int>(size.y * 0.5f), 8, 18));
    else
        text(picture, "Label", {0, 0}, {1, 1}, label(network, format) + "\n" + what, 18);
    return std::unique_ptr<AdOverlay>(new AdOverlay(picture));
}

AdOverlay::~AdOverlay() {
    // The root may already have gone along with its parent view, and at shutdown there may be no
    // runtime left to destroy it.
    if (root_ && Runtime::exists()) Object::destroy(root_.get());
}
