#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

class Image;
class Text;

// The framework ride's continue offer: a ring fills over ten seconds while a counter runs down; the
// "WatchVideo" button asks for a video, and a watched video respawns the bike.
class WatchVideoToContinueGame : public Kiv {
public:
    Ref<Image> fillmage;
    Ref<Text> counter;
    Ref<GameObject> gameEnd;
    Ref<GameObject> Watchvediomenu;
    Ref<GameObject> HUD;
    int fromCounter = 20;

    static void reflect(Reflect<WatchVideoToContinueGame>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void afterWatchedVideo();

protected:
    void OnEnable() override;
    void Update() override;
};
