#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Image;

// The revive offer on the menu ride's failed panel: a ring fills while it counts down; taken in time,
// the crashed bike is replaced at the last checkpoint, otherwise the offer gives way to an interstitial.
class watchVideoToResume : public MonoBehaviour {
public:
    float waitTime = 10.0f;
    float currCountdownValue = 0.0f;
    bool coolingDown = false;
    Ref<Image> cooldown;
    Ref<GameObject> failAd;
    Ref<GameObject> FailPanal;
    Ref<GameObject> Player;

    static void reflect(Reflect<watchVideoToResume>& r);

    void watchVideoToRevive();
    void resumeBike();
    Routine StartCountdown(float countdownValue);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void runOut();
};
