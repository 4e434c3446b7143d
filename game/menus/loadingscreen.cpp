#include "game/menus/loadingscreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GameEnd.h"

void loadingscreen::reflect(Reflect<loadingscreen>& r) {
    r.field("loadingBar", &loadingscreen::loadingBar)
        .field("waitTime", &loadingscreen::waitTime)
        .field("currCountdownValue", &loadingscreen::currCountdownValue)
        .field("coolingDown", &loadingscreen::coolingDown);
}

// A second showing starts a second countdown beside any that still runs; the bar keeps its fill.
void loadingscreen::OnEnable() {
    waitTime = fullWait;
    startCoroutine(StartCountdown());
    coolingDown = true;
}

Routine loadingscreen::StartCountdown() {
    currCountdownValue = waitTime;
    while (currCountdownValue > endValue) {
        Debug::log("Countdown: " + GameEnd::decimalText(currCountdownValue));
        co_await WaitForSeconds{stepSeconds};
        currCountdownValue -= 1.0f;
    }
    coolingDown = false;
    co_await WaitForNextFrame{};
}

// Over the main menu's ride load the bar shows how far the ride is from appearing, so it is full as the
// ride comes in; anywhere else it fills at the countdown's pace.
void loadingscreen::Update() {
    if (!loadingBar) return;
    if (const auto* menu = findObjectOfType<GameMenuManager>(); menu && menu->rideLoadingProgress() > 0.0f)
        loadingBar->setFillAmount(menu->rideLoadingProgress());
    else if (coolingDown)
        loadingBar->setFillAmount(loadingBar->fillAmount() + 2.0f / waitTime * Time::deltaTime());
}

STUNTLINE_COMPONENT(loadingscreen);
