/*
 * Picks background tracks at random and asks for them through the hub's loop sound events, playing
 * nothing itself. Start() requests a first track; PlayOneBg() stops every track and requests
 * another. The time of the last change and noBg are static, so all callers share one waiting
 * period.
 */
#include "game/framework/BgMusicHandler.h"

#include "engine/core/ClassState.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/base/KivEvents.h"

#include <string>

namespace {

const ClassState::Registrar reset{[] {
    BgMusicHandler::lastTime = 0.0f;
    BgMusicHandler::noBg = false;
}};

constexpr int trackCount = 5;

std::string track(int number) { return "BG_Music" + std::to_string(number); }
// The integer range leaves out its upper end, hence the + 1 to reach track 5.
std::string randomTrack() { return track(Random::range(1, trackCount + 1)); }

}  // namespace

void BgMusicHandler::reflect(Reflect<BgMusicHandler>&) {}

void BgMusicHandler::Start() { KivEvents::raise(KivEvents::PlayLoopSound, randomTrack()); }

void BgMusicHandler::PlayOneBg() {
    const float now = Time::timeSinceLevelLoad();
    // After a change at 30 s, a call at 49 s returns here and one at 50 s goes on. While noBg is
    // true the wait is skipped.
    if (now - lastTime < 20.0f && !noBg) return;
    StopAllBG();
    KivEvents::raise(KivEvents::PlayLoopSound, randomTrack());
    noBg = false;
    lastTime = now;
}

void BgMusicHandler::StopAllBG() {
    // Which track is playing is not remembered, so a stop goes out for each of the five names.
    for (int i = 1; i <= trackCount; ++i) KivEvents::raise(KivEvents::StopLoopSound, track(i));
}

STUNTLINE_COMPONENT(BgMusicHandler);
