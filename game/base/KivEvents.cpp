/*
 * Delivers the hub's notifications and returns the hub to its starting state. Raisers pass one of
 * the static events and a sender to raise(), which calls the subscribers with an empty argument.
 * The registrar at the end hooks resetAll() into the class-state reset, so flags and subscriptions
 * do not carry over from one runtime to the next.
 */
#include "game/base/KivEvents.h"

#include "engine/core/ClassState.h"

#include <initializer_list>

void KivEvents::raise(KivEvent& event, const Sender& sender) {
    // Raising an event nobody listens to is a normal case and has no effect.
    if (event.hasSubscribers()) event.raise(sender, EventArgs::empty());
}

// An event added to the class must also be added to this list, or its subscribers outlive the
// reset and may point at components that are gone. Events owned by other classes, such as
// KivButton::buttonUp, are cleared by those classes.
void KivEvents::resetAll() {
    isEffectsEnabled = true;
    isVideoAvailableToShow = false;
    for (KivEvent* e : {&OnGameStart,
                        &OnGameEnd,
                        &OnGamePause,
                        &OnGameResume,
                        &OnGameExit,
                        &OnGameComplete,
                        &KivActionCall,
                        &KivTweenCall,
                        &PlayMenuTween,
                        &OnBackButtonPress,
                        &OnPlayerRespawn,
                        &OnPlayerDead,
                        &OnPlayerHealthPickup,
                        &OnPlayerCoinPickup,
                        &OnPlayerShieldPickup,
                        &OnPlayerMagnetPickup,
                        &OnPlayerTimerPickup,
                        &OnPlayerMultiplerPickup,
                        &OnPlayerBoostPickup,
                        &OnSwipeRight,
                        &OnSwipeLeft,
                        &OnSwipeUp,
                        &OnSwipeDown,
                        &AddScore,
                        &AddCoins,
                        &AddDistance,
                        &AddMutiplier,
                        &DecreaseHealth,
                        &playSound,
                        &MuteSound,
                        &PlaySingleShotSound,
                        &PlayLoopSound,
                        &StopLoopSound,
                        &OpenReview,
                        &OpenMoreGames,
                        &StartADs,
                        &showAdd,
                        &showVideo,
                        &CheckIfVideoAvailable,
                        &silentScoreSubmit,
                        &displayLeaderBoard})
        e->clear();
}

namespace {
const ClassState::Registrar reset{[] { KivEvents::resetAll(); }};
}
