#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

#include <string>

class KivTimer;
class Text;

// The framework ride's overlays: tutorial before the start, the HUD with the race clock and respawn
// counter while riding, the resume menu while paused, and the level-complete or game-over menu at the end.
class INGameUI : public Kiv {
public:
    // The finished ride's time in seconds; the score card reads it.
    static inline float currentRaceTime = 0.0f;

    Ref<GameObject> TutorialMenu;
    Ref<GameObject> HUD;
    Ref<GameObject> ResumeMenu;
    Ref<GameObject> LevelCompleteMenu;
    Ref<GameObject> GameOverMenu;
    Ref<GameObject> GratificationMenu;
    Ref<GameObject> SpeakerOn;
    Ref<GameObject> SpeakerOff;
    Ref<Text> RetryCountText;
    Ref<Text> LevelTime;
    Ref<KivTimer> MagnetTimer;

    float startGameTime = 0.0f;
    float timeUpdate = 0.0f;

    static void reflect(Reflect<INGameUI>& r);

    // "1M:  5S:  250Ms" for 65.25 s; hours are not shown.
    static std::string raceClock(float seconds);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void magnetTimerExample();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void onGameStart(const Sender&, const EventArgs&);
    void onGameComplete(const Sender&, const EventArgs&);
    void onGameEnd(const Sender&, const EventArgs&);
    void hideRideMenus();
};
