#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The main menu's rate panel: rating now opens the store's rating page; either answer leads on to the daily
// reward.
class RateMe : public MonoBehaviour {
public:
    Ref<GameObject> RatePanel;

    static void reflect(Reflect<RateMe>& r);

    void RateNow();
    void RateLater();
};
