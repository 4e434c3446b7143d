#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

#include <string>

class Rigidbody;

// The base of the framework components: a cached transform and rigid body, every framework button
// release routed to OnButtonClick, and one-line helpers for the hub's sound, ad and score notifications.
class Kiv : public MonoBehaviour {
public:
    // Despite the name: the respawns used in the current ride.
    static inline int RetryCountLeft = 0;
    static inline int TotalRetryCount = 5;
    static inline bool GameRestart = false;

    bool isVideoADDAvailable = false;

    static void reflect(Reflect<Kiv>& r);

    Transform* thisTrans();
    Rigidbody* rigidBody();

    // The sender's text is the released button's name.
    virtual void OnButtonClick(const Sender& sender, const EventArgs& args);

    void PlayerSingleShotSound(const std::string& clipName);
    void PlayLoopSpound(const std::string& clipName);
    void StopLoopSpound(const std::string& clipName);
    bool CheckAd();
    bool IsVideoAdAvailable();
    void setIsVideoAdAvailable(bool available) { isVideoADDAvailable = available; }
    void showADD();
    void ShowVideoReWard();
    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneNumber);
    void SubmitScoreToLeaderBoard(int score);
    void ShowLeaderBoard();

protected:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> thisTrans_P;
    Ref<Rigidbody> rigidBody_P;

private:
    void onButtonUp(const Sender& sender, const EventArgs& args) { OnButtonClick(sender, args); }
};
