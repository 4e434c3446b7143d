#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

// The framework's free-coins screen: it offers a rewarded video and pays FreeCoinAmount per watched video.
class WatchVideoToGetCoins : public Kiv {
public:
    int FreeCoinAmount = 1000;
    Ref<GameObject> VideoAvailable;
    Ref<GameObject> NoAvailable;

    static void reflect(Reflect<WatchVideoToGetCoins>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void afterWatchedVideo();

protected:
    void OnEnable() override;

private:
    void showAvailability();
};
