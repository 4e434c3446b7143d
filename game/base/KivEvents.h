#pragma once
#include "engine/core/Event.h"
#include "engine/core/Sender.h"

// One hub notification: a sender and an empty argument.
using KivEvent = Event<const Sender&, const EventArgs&>;

// The framework's class-level event hub. Components subscribe while enabled and unsubscribe when disabled;
// anybody may raise. Everything here lives for the whole process and is reset with each runtime.
class KivEvents {
public:
    static inline bool isEffectsEnabled = true;
    static inline bool isVideoAvailableToShow = false;

    static inline KivEvent OnGameStart, OnGameEnd, OnGamePause, OnGameResume, OnGameExit, OnGameComplete;
    static inline KivEvent KivActionCall, KivTweenCall, PlayMenuTween, OnBackButtonPress;
    static inline KivEvent OnPlayerRespawn, OnPlayerDead, OnPlayerHealthPickup, OnPlayerCoinPickup,
        OnPlayerShieldPickup, OnPlayerMagnetPickup, OnPlayerTimerPickup, OnPlayerMultiplerPickup, OnPlayerBoostPickup;
    static inline KivEvent OnSwipeRight, OnSwipeLeft, OnSwipeUp, OnSwipeDown;
    static inline KivEvent AddScore, AddCoins, AddDistance, AddMutiplier, DecreaseHealth;
    static inline KivEvent playSound, MuteSound, PlaySingleShotSound, PlayLoopSound, StopLoopSound;
    static inline KivEvent OpenReview, OpenMoreGames, StartADs, showAdd, showVideo, CheckIfVideoAvailable;
    static inline KivEvent silentScoreSubmit, displayLeaderBoard;

    // Raises only when somebody listens, as every raiser of the hub does.
    static void raise(KivEvent& event, const Sender& sender = {});
    static void resetAll();
};
