/*
 * Sets a level button's look from the saved progress. OnEnable starts a coroutine that waits and
 * then runs refresh, which takes the level number from the object's own name. The lock first
 * follows the completion of the previous level; stored stars are read afterwards and can take the
 * lock off again.
 */
#include "game/menus/LevelUnLocker.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelName.h"
#include "game/progress/PlayerProgress.h"

#include <algorithm>

void LevelUnLocker::reflect(Reflect<LevelUnLocker>& r) {
    r.field("lockButton", &LevelUnLocker::lockButton)
        .field("levelCount", &LevelUnLocker::levelCount)
        .field("buttonImage", &LevelUnLocker::buttonImage)
        .field("Stars", &LevelUnLocker::Stars)
        .field("awardedStars", &LevelUnLocker::awardedStars);
}

void LevelUnLocker::OnEnable() { startCoroutine(refreshAfterDelay()); }

Routine LevelUnLocker::refreshAfterDelay() {
    // When the wait ends, a clone made by LevelButtonCreator has its own name, which it gets only
    // after it is instantiated.
    co_await WaitForSeconds{refreshDelay};
    refresh();
}

void LevelUnLocker::refresh() {
    const std::optional<int> level = LevelName::number(name());
    if (!level) {
        Debug::logError(name() + ": a level button is named prefix_number; it is left as it is");
        return;
    }
    if (levelCount) {
        levelCount->setText(std::to_string(*level));
        // With the label out of raycasts, a press on the number can reach the button image.
        levelCount->setRaycastTarget(false);
    }
    // The image's click then reports the level's name.
    if (buttonImage) buttonImage->gameObject().setName(name());

    // Completion is looked up by number alone, stars by the full name. "Level_1" asks for level 0,
    // so that entry must give nonzero for its image to take clicks.
    const bool previousDone = PlayerProgress::frameworkLevel(*level - 1).get() != 0;
    showLock(!previousDone);
    if (buttonImage) buttonImage->setRaycastTarget(previousDone);

    awardedStars = PlayerProgress::levelButtonStars(name()).get();
    if (awardedStars != 0) {
        showLock(false);
        showStars();
    }
}

void LevelUnLocker::showLock(bool locked) {
    if (lockButton) lockButton->setActive(locked);
}

// A stored count beyond the stars the button has lights them all.
void LevelUnLocker::showStars() {
    // Five stored stars on a button with three light 3, and a negative count lights none. Stars
    // are only switched on here, so one that is laid out active stays lit.
    const int shown = std::clamp(awardedStars, 0, static_cast<int>(Stars.size()));
    for (int i = 0; i < shown; ++i)
        if (Stars[i]) Stars[i]->setActive(true);
}

STUNTLINE_COMPONENT(LevelUnLocker);
