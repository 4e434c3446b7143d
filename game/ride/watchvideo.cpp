/*
 * Keeps a restart pose for the bike and puts the bike back on it. Entering a tagged trigger copies
 * the component's pose into the shared posToRestart object. A revive later freezes the rigid body,
 * copies that pose back and schedules resumeBike by name, which lets physics take over again.
 */
#include "game/ride/watchvideo.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <cstdio>

namespace {

constexpr float reviveTimeScale = 0.1f;
constexpr float watchedResumeDelay = 0.01f;
constexpr float inGameResumeDelay = 0.3f;
constexpr float resumedVolume = 0.6f;

}  // namespace

void watchvideo::reflect(Reflect<watchvideo>& r) {
    r.field("posToRestart", &watchvideo::posToRestart)
        .field("failPanal", &watchvideo::failPanal)
        .field("loading", &watchvideo::loading)
        .method("watchedViedo", &watchvideo::watchedViedo)
        .method("ResumeInGame", &watchvideo::ResumeInGame)
        .method("resumeBike", &watchvideo::resumeBike)
        .method("reumeBikeInGame", &watchvideo::reumeBikeInGame);
}

void watchvideo::OnTriggerEnter(Collider* other) {
    if (!other->gameObject().compareTag("watchVideo")) return;
    Debug::log("triggerd");
    if (!posToRestart) return;
    // The pose stored is the bike's own at the moment of entry, not the trigger's, so a revive
    // brings back the heading it rode in with.
    posToRestart->transform().setPosition(transform().position());
    posToRestart->transform().setEulerAngles(transform().eulerAngles());
}

void watchvideo::watchedViedo() {
    Debug::log("watching");
    if (posToRestart) {
        const Vector3 at = posToRestart->transform().position();
        char line[96];
        std::snprintf(line, sizeof line, "(%.1f, %.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.y),
                      static_cast<double>(at.z));
        Debug::log(line);
    }
    // Time runs at a tenth until resumeBike sets it back to 1.
    Time::setTimeScale(reviveTimeScale);
    // Physics must let go before the jump, or the crash's motion would keep driving the bike
    // during the delay.
    setKinematic(true);
    moveToRestartPoint();
    invoke("resumeBike", watchedResumeDelay);
}

void watchvideo::ResumeInGame() {
    setKinematic(true);
    moveToRestartPoint();
    invoke("resumeBike", inGameResumeDelay);
}

void watchvideo::resumeBike() {
    Time::setTimeScale(1.0f);
    AudioListener::setVolume(resumedVolume);
    setKinematic(false);
    if (failPanal) failPanal->setActive(false);
}

// Releases the body only; time scale, volume and panel stay as they are, unlike after resumeBike.
void watchvideo::reumeBikeInGame() { setKinematic(false); }

void watchvideo::moveToRestartPoint() {
    // With no restart object the bike stays where it is, yet the callers still freeze it and
    // schedule its release.
    if (!posToRestart) return;
    transform().setPosition(posToRestart->transform().position());
    transform().setEulerAngles(posToRestart->transform().eulerAngles());
}

void watchvideo::setKinematic(bool kinematic) {
    if (auto* body = getComponent<Rigidbody>()) body->setIsKinematic(kinematic);
}

STUNTLINE_COMPONENT(watchvideo);
