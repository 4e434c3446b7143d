#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Picks the one prompt that opens over the main menu when it starts: the first-run welcome, the one-time rate
// panel, or the daily reward, as the configuration's switches allow.
class WelcomeReward : public MonoBehaviour {
public:
    static inline Ref<WelcomeReward> Welcome_ins;

    Ref<GameObject> Welcome;
    Ref<GameObject> Rate;
    Ref<GameObject> DailyRewardButton;
    Ref<GameObject> DailyRewardPanel;

    static void reflect(Reflect<WelcomeReward>& r);

    // The welcome panel's button; it pays nothing itself.
    void GetReward(int reward);
    void showDailyReward();

protected:
    void Start() override;

private:
    bool offerRate();
};
