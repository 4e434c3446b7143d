#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Sender.h"

// A menu button that asks the mediation for a rewarded video and counts 100 per completed one into
// "TotalEarning" (the count of this scene visit, not a lifetime total).
class WatchVideoCaller : public MonoBehaviour {
public:
    static constexpr int perVideo = 100;

    int rewardamount = 0;

    static void reflect(Reflect<WatchVideoCaller>& r);

    void showvideo();
    void increasetext(const Sender& sender, const EventArgs& args);

protected:
    void OnDestroy() override;
};
