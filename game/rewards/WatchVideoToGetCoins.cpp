/*
 * Runs the free-coins screen on top of Kiv. It checks for a ready video when enabled and again
 * after a "Watch" click, and shows one of two objects to match. The click only asks for the video;
 * the coins are paid in afterWatchedVideo, a separate reflected method.
 */
#include "game/rewards/WatchVideoToGetCoins.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TotalCurrency.h"

void WatchVideoToGetCoins::reflect(Reflect<WatchVideoToGetCoins>& r) {
    r.inherit<Kiv>()
        .field("FreeCoinAmount", &WatchVideoToGetCoins::FreeCoinAmount)
        .field("VideoAvailable", &WatchVideoToGetCoins::VideoAvailable)
        .field("NoAvailable", &WatchVideoToGetCoins::NoAvailable)
        .method("afterWatchedVideo", &WatchVideoToGetCoins::afterWatchedVideo);
}

void WatchVideoToGetCoins::OnEnable() {
    Kiv::OnEnable();
    showAvailability();
}

void WatchVideoToGetCoins::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone() || sender.text() != "Watch") return;
    KivEvents::raise(KivEvents::PlaySingleShotSound, "Click");
    ShowVideoReWard();
    showAvailability();
}

// With no screen showing the balance the coins go straight to the store.
void WatchVideoToGetCoins::afterWatchedVideo() {
    if (TotalCurrency::Static)
        TotalCurrency::Static->AddCurrency(FreeCoinAmount);
    else
        PlayerProgress::TotalCurrency.add(FreeCoinAmount);
}

void WatchVideoToGetCoins::showAvailability() {
    // The raise must come before the read, because a listening RewardedVideoBridge writes
    // isVideoAvailableToShow while it handles the check. With no listener, the flag keeps its
    // earlier value.
    KivEvents::raise(KivEvents::CheckIfVideoAvailable);
    const bool available = KivEvents::isVideoAvailableToShow;
    if (VideoAvailable) VideoAvailable->setActive(available);
    if (NoAvailable) NoAvailable->setActive(!available);
}

STUNTLINE_COMPONENT(WatchVideoToGetCoins);
