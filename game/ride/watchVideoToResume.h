#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

struct EventArgs;
class Image;
class Sender;

// The revive offer on the menu ride's failed panel: a ring fills while it counts down; taken in time, a
// rewarded video plays and, once it has been watched to its end, the crashed bike is replaced at the last
// checkpoint. Otherwise the offer gives way to an interstitial.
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

    // The revive button: the offer waits while the video plays.
    void playRewardedVideo();
    void watchVideoToRevive();
    void resumeBike();
    Routine StartCountdown(float countdownValue);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void runOut();
    void onVideoWatched(const Sender& sender, const EventArgs& args);
};
