/*
 * Before each update, looks at the last entry of the sandbox's showing list and, when that ad's
 * time is up, sends input to close it. Only the time of the last try is remembered, so an ad that
 * stays open is simply tried again.
 */
#include "app/stuntline/AdCloser.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSandbox.h"

namespace {

// A tap takes two frames and the close one more: the next try waits past them.
constexpr double secondsBetweenTries = 0.5;

// Null when the ad has no overlay or its button is missing or hidden; the caller then falls back
// to Escape.
const RectTransform* closeButtonOf(const AdSandbox::Showing& ad) {
    GameObject* root = ad.overlay ? ad.overlay->root() : nullptr;
    const Transform* button = root ? root->transform().find("Panel/Close") : nullptr;
    return button && button->gameObject().activeInHierarchy() ? dynamic_cast<const RectTransform*>(button) : nullptr;
}

}  // namespace

void AdCloser::beforeUpdate() {
    const auto* sandbox = Runtime::current().findModule<AdSandbox>();
    if (!sandbox || sandbox->settings().autoClose || sandbox->showing().empty()) return;
    const AdSandbox::Showing& top = *sandbox->showing().back();
    const double now = Time::realtimeExact();
    if (now - top.opened < sandbox->profile().behaviour(top.network, top.format).show) return;
    if (now - lastTry_ < secondsBetweenTries) return;
    // lastTry_ starts far in the past, so the first try is never held back.
    lastTry_ = now;
    auto& input = Runtime::current().module<InputSystem>();
    if (const RectTransform* close = closeButtonOf(top)) {
        const RectTransform::Rect r = Canvas::screenRectOf(*close);
        input.tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        return;
    }
    // BackKey acts on the press and closes the topmost ad; the release keeps the key from staying
    // held.
    input.pressKey(KeyCode::Escape);
    input.releaseKey(KeyCode::Escape);
}
