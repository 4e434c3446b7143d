#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The main menu's opener of the daily reward panel.
class DailyRewardScript : public MonoBehaviour {
public:
    static inline Ref<DailyRewardScript> DailyReward_ins;

    Ref<GameObject> DailyReward;

    static void reflect(Reflect<DailyRewardScript>& r);

    void OnDailyRewardButtonClicked();

protected:
    void Start() override;
};
