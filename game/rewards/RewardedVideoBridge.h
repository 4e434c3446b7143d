#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneCallback.h"
#include "engine/core/Sender.h"

// Connects one framework screen's video requests to the rewarded-video mediation. It sits on the screen's
// object: the screen asks on the hub (`KivEvents.showVideo`, sender = its object's name) and is answered
// on `onVideoWatched` once per completed video it asked for, while it is still shown. A request from
// another screen is not this bridge's. Availability checks are answered from the networks' loaded state.
class RewardedVideoBridge : public MonoBehaviour {
public:
    // The screen's reward, e.g. its afterWatchedVideo.
    SceneCallback onVideoWatched;

    static void reflect(Reflect<RewardedVideoBridge>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onShowVideo(const Sender& sender, const EventArgs& args);
    void onCheckIfVideoAvailable(const Sender& sender, const EventArgs& args);
    void onVideoComplete(const Sender& sender, const EventArgs& args);
    void endAsk();
};
