/*
 * Runs a timed offer on the fill of one image, which is both the clock and the display. OnEnable
 * rewinds it, Update advances it and derives the counter from it, and a full ring swaps the offer
 * for the game-end menu. A click on the offer's button asks for the video; the respawn follows in
 * afterWatchedVideo, which is registered by name.
 */
#include "game/ride/WatchVideoToContinueGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Extensions.h"
#include "game/base/KivEvents.h"

namespace {

constexpr float fillPerSecond = 0.1f;

}  // namespace

void WatchVideoToContinueGame::reflect(Reflect<WatchVideoToContinueGame>& r) {
    r.inherit<Kiv>()
        .field("fillmage", &WatchVideoToContinueGame::fillmage)
        .field("counter", &WatchVideoToContinueGame::counter)
        .field("gameEnd", &WatchVideoToContinueGame::gameEnd)
        .field("Watchvediomenu", &WatchVideoToContinueGame::Watchvediomenu)
        .field("HUD", &WatchVideoToContinueGame::HUD)
        .field("fromCounter", &WatchVideoToContinueGame::fromCounter)
        .method("afterWatchedVideo", &WatchVideoToContinueGame::afterWatchedVideo);
}

void WatchVideoToContinueGame::OnEnable() {
    Kiv::OnEnable();
    if (fillmage) fillmage->setFillAmount(0.0f);
}

void WatchVideoToContinueGame::Update() {
    if (!fillmage) return;
    fillmage->setFillAmount(fillmage->fillAmount() + fillPerSecond * Time::deltaTime());
    const float fill = fillmage->fillAmount();
    // The scale runs backwards: with fromCounter 20, a fill of 0.25 shows 15, so the counter drops
    // by two a second.
    const float left = Extensions::Remap(fill, 0.0f, 1.0f, static_cast<float>(fromCounter), 0.0f);
    if (counter) counter->setText(std::to_string(Mathf::roundToInt(left)));
    // The exact comparison relies on the image holding its fill at 1 once a step overshoots.
    if (fill != 1.0f) return;
    if (gameEnd) gameEnd->setActive(true);
    if (Watchvediomenu) Watchvediomenu->setActive(false);
}

void WatchVideoToContinueGame::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.text() != "WatchVideo") return;
    KivEvents::raise(KivEvents::PlaySingleShotSound, Sender("Click"));
    // Named, so that only this offer's video bridge answers.
    ShowVideoReWard();
}

void WatchVideoToContinueGame::afterWatchedVideo() {
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    if (HUD) HUD->setActive(true);
}

STUNTLINE_COMPONENT(WatchVideoToContinueGame);
