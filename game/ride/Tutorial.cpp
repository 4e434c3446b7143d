/*
 * Decides at load whether a ride waits for taps or begins at once, using a load count kept in
 * PlayerPrefs. Both paths raise OnGameStart, and its handler swaps the overlay for the HUD. The
 * subscription lives from OnEnable to OnDisable, so the object must be enabled before Start raises
 * the event.
 */
#include "game/ride/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/base/Extensions.h"
#include "game/base/KivEvents.h"

namespace {
constexpr const char* shownCountKey = "AlreadyShownCount";
}

void Tutorial::reflect(Reflect<Tutorial>& r) {
    r.inherit<Kiv>()
        .field("TutorialContainer", &Tutorial::TutorialContainer)
        .field("HudMenu", &Tutorial::HudMenu)
        .field("progressFill", &Tutorial::progressFill)
        .field("tapCount", &Tutorial::tapCount);
}

// A retry sets the flag before reloading; clearing it here lets the check below run on every load.
void Tutorial::Awake() { Kiv::GameRestart = false; }

void Tutorial::OnEnable() {
    Kiv::OnEnable();
    KivEvents::OnGameStart.subscribe(this, &Tutorial::onGameStart);
}

void Tutorial::OnDisable() {
    KivEvents::OnGameStart.unsubscribe(this, &Tutorial::onGameStart);
    Kiv::OnDisable();
}

void Tutorial::Start() {
    const int shown = PlayerPrefs::getInt(shownCountKey);
    if (!Kiv::GameRestart) {
        // A stored 4 still shows the overlay and is saved as 5; the next load finds 5 < 5 false
        // and starts directly.
        if (shown < timesShown) {
            if (TutorialContainer) TutorialContainer->setActive(true);
        } else {
            KivEvents::raise(KivEvents::OnGameStart);
        }
    }
    PlayerPrefs::setInt(shownCountKey, shown + 1);
}

void Tutorial::Update() {
    if (Input::getMouseButtonDown(0)) tapCount += 1.0f;
    // Six taps fill the bar to 1, but the strict test needs a count of 7 to start.
    if (tapCount > tapsToFill) KivEvents::raise(KivEvents::OnGameStart);
    if (progressFill) progressFill->setFillAmount(Extensions::Remap(tapCount, 0.0f, tapsToFill, 0.0f, 1.0f));
}

void Tutorial::onGameStart(const Sender&, const EventArgs&) {
    Kiv::GameRestart = false;
    if (HudMenu) HudMenu->setActive(true);
    gameObject().setActive(false);
}

STUNTLINE_COMPONENT(Tutorial);
