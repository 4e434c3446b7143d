/*
 * Turns simple calls into hub notifications, so that components need not know who plays sounds,
 * shows ads or keeps scores. While enabled, the component also listens to the shared button event
 * and hands each release to the virtual OnButtonClick. The retry counters are static and shared by
 * all instances.
 */
#include "game/base/Kiv.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"

namespace {
// These values must match the initialisers in the header, or a reset would start from a different
// state.
const ClassState::Registrar reset{[] {
    Kiv::RetryCountLeft = 0;
    Kiv::TotalRetryCount = 5;
    Kiv::GameRestart = false;
}};
}  // namespace

void Kiv::reflect(Reflect<Kiv>& r) {
    r.field("isVideoADDAvailable", &Kiv::isVideoADDAvailable)
        .method("showADD", &Kiv::showADD)
        .method("ShowVideoReWard", &Kiv::ShowVideoReWard)
        .method("ShowLeaderBoard", &Kiv::ShowLeaderBoard)
        .method("PlayerSingleShotSound", &Kiv::PlayerSingleShotSound)
        .method("PlayLoopSpound", &Kiv::PlayLoopSpound)
        .method("StopLoopSpound", &Kiv::StopLoopSpound)
        .method("SubmitScoreToLeaderBoard", &Kiv::SubmitScoreToLeaderBoard);
}

void Kiv::OnEnable() { KivButton::buttonUp.subscribe(this, &Kiv::onButtonUp); }
void Kiv::OnDisable() { KivButton::buttonUp.unsubscribe(this, &Kiv::onButtonUp); }
// Empty, so a subclass that needs no buttons can leave it out.
void Kiv::OnButtonClick(const Sender&, const EventArgs&) {}

Transform* Kiv::thisTrans() {
    if (!thisTrans_P) thisTrans_P = &transform();
    return thisTrans_P.get();
}

Rigidbody* Kiv::rigidBody() {
    // An empty reference is looked up again on the next call, so a body added later is still
    // found.
    if (!rigidBody_P) rigidBody_P = getComponent<Rigidbody>();
    return rigidBody_P.get();
}

void Kiv::PlayerSingleShotSound(const std::string& clipName) {
    KivEvents::raise(KivEvents::PlaySingleShotSound, clipName);
}
void Kiv::PlayLoopSpound(const std::string& clipName) { KivEvents::raise(KivEvents::PlayLoopSound, clipName); }
void Kiv::StopLoopSpound(const std::string& clipName) { KivEvents::raise(KivEvents::StopLoopSound, clipName); }

bool Kiv::CheckAd() {
    if (KivEvents::CheckIfVideoAvailable.hasSubscribers()) {
        // Cleared before asking, so an old yes cannot survive. A subscriber has to set the flag on
        // this object, which the sender carries, before the raise returns. Without subscribers the
        // last value stands.
        isVideoADDAvailable = false;
        KivEvents::raise(KivEvents::CheckIfVideoAvailable, Sender(this));
    }
    return isVideoADDAvailable;
}

bool Kiv::IsVideoAdAvailable() { return CheckAd(); }
// The object's name goes along, so subscribers can tell who asked.
void Kiv::showADD() { KivEvents::raise(KivEvents::showAdd, name()); }
void Kiv::ShowVideoReWard() { KivEvents::raise(KivEvents::showVideo, name()); }
void Kiv::LoadScene(const std::string& sceneName) { SceneManager::loadScene(sceneName); }
void Kiv::LoadScene(int sceneNumber) { SceneManager::loadScene(sceneNumber); }
void Kiv::SubmitScoreToLeaderBoard(int score) { KivEvents::raise(KivEvents::silentScoreSubmit, score); }
void Kiv::ShowLeaderBoard() { KivEvents::raise(KivEvents::displayLeaderBoard); }
