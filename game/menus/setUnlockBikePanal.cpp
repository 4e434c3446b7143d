/*
 * OnEnable raises a stored count and decides on the panel, then leaves the close button to a
 * coroutine that waits two seconds.
 */
#include "game/menus/setUnlockBikePanal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/progress/PlayerProgress.h"

namespace {
constexpr int openingsPerShow = 3;
constexpr float crossButtonDelay = 2.0f;
}  // namespace

void setUnlockBikePanal::reflect(Reflect<setUnlockBikePanal>& r) {
    r.field("UnlockBikesPanal", &setUnlockBikePanal::UnlockBikesPanal)
        .field("crossButton", &setUnlockBikePanal::crossButton);
}

void setUnlockBikePanal::OnEnable() {
    PlayerProgress::unlockBikesPanal.add(1);
    if (!UnlockBikesPanal) return;
    // The count is raised before this test, so the panel opens at 3, 6, 9 and so on.
    if (PlayerProgress::unlockBikesPanal.get() % openingsPerShow == 0) UnlockBikesPanal->setActive(true);
    // Tests the panel rather than the count, so a panel that was already active gets its close
    // button too.
    if (UnlockBikesPanal->activeSelf()) startCoroutine(showCrossButton());
}

Routine setUnlockBikePanal::showCrossButton() {
    co_await WaitForSeconds{crossButtonDelay};
    if (crossButton) crossButton->setActive(true);
}

STUNTLINE_COMPONENT(setUnlockBikePanal);
