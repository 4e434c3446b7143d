#pragma once
#include "game/ads/mediation/AdsMainManagerController.h"

// The step between the load warning and the delayed request: reports the call, then hands it on.
class AdCalling {
public:
    static void showAd(AdsMainManagerController::AdType order);
};
