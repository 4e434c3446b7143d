#include "game/menus/loadingscreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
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

void loadingscreen::Update() {
    if (coolingDown && loadingBar)
        loadingBar->setFillAmount(loadingBar->fillAmount() + 2.0f / waitTime * Time::deltaTime());
}

STUNTLINE_COMPONENT(loadingscreen);
