/*
 * Answers sound events: one-shots play on a pool of sources, loops are switched on and off in
 * place, and the mute pair sets the listener's volume to 0 or 1. Awake fills the pool and silences
 * the loops, and OnEnable then subscribes the handlers. Requests arrive as text and match by
 * substring, so one request can reach several sounds.
 */
#include "game/ride/SoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"

namespace {

// The limit is inclusive: a pool of 4 grows by 6 to 10, while a pool of 5 is left as it is.
constexpr size_t smallPool = 4;
constexpr int poolGrowth = 6;
constexpr size_t fewLoops = 3;

// The reference is static and could otherwise outlast the controller that set it.
const ClassState::Registrar reset{[] { SoundController::engineSound = nullptr; }};

// An empty part is found in any text, so an empty request would match every entry.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

void SoundController::SingleShotSound::reflect(Reflect<SingleShotSound>& r) {
    r.field("name", &SingleShotSound::name)
        .field("clip", &SingleShotSound::clip)
        .field("volume", &SingleShotSound::volume);
}

void SoundController::reflect(Reflect<SoundController>& r) {
    r.field("audioSources", &SoundController::audioSources)
        .field("loopSounds", &SoundController::loopSounds)
        .field("SingleShotSounds", &SoundController::SingleShotSounds)
        .field("_engineSound", &SoundController::_engineSound);
}

void SoundController::Awake() {
    if (audioSources.size() <= smallPool) {
        for (int i = 0; i < poolGrowth; ++i) {
            auto* source = gameObject().addComponent<AudioSource>();
            source->setPlayOnAwake(false);
            audioSources.emplace_back(source);
        }
    }
    // A list of three or fewer is discarded and rebuilt from the children, inactive ones included;
    // four or more entries are kept.
    if (loopSounds.size() <= fewLoops) {
        loopSounds.clear();
        for (AudioSource* source : getComponentsInChildren<AudioSource>(true))
            if (&source->gameObject() != &gameObject()) loopSounds.emplace_back(source);
    }
    for (auto& loop : loopSounds) {
        if (!loop) continue;
        // Being disabled is the mark of a stopped loop that onLoopStart tests, so each loop has to
        // begin that way.
        loop->setEnabled(false);
        loop->setLoop(true);
    }
}

void SoundController::OnEnable() {
    engineSound = _engineSound;
    KivEvents::playSound.subscribe(this, &SoundController::onPlaySound);
    KivEvents::MuteSound.subscribe(this, &SoundController::onMuteSound);
    KivEvents::PlaySingleShotSound.subscribe(this, &SoundController::onSingleShot);
    KivEvents::PlayLoopSound.subscribe(this, &SoundController::onLoopStart);
    KivEvents::StopLoopSound.subscribe(this, &SoundController::onLoopStop);
}

// Has to mirror OnEnable entry for entry, or a disabled controller would go on answering events.
void SoundController::OnDisable() {
    KivEvents::playSound.unsubscribe(this, &SoundController::onPlaySound);
    KivEvents::MuteSound.unsubscribe(this, &SoundController::onMuteSound);
    KivEvents::PlaySingleShotSound.unsubscribe(this, &SoundController::onSingleShot);
    KivEvents::PlayLoopSound.unsubscribe(this, &SoundController::onLoopStart);
    KivEvents::StopLoopSound.unsubscribe(this, &SoundController::onLoopStop);
}

void SoundController::onPlaySound(const Sender&, const EventArgs&) { AudioListener::setVolume(1.0f); }
void SoundController::onMuteSound(const Sender&, const EventArgs&) { AudioListener::setVolume(0.0f); }

void SoundController::onSingleShot(const Sender& sender, const EventArgs&) {
    const std::string requested = sender.text();
    // The search does not end at the first match: a request for "Coin" plays both "Coin1" and
    // "Coin2" if the list holds them.
    for (const SingleShotSound& entry : SingleShotSounds) {
        if (!contains(entry.name, requested)) continue;
        if (!entry.clip) {
            Debug::log("Audio clip was not attached to clipNamed : " + requested);
            continue;
        }
        if (AudioSource* source = pickSource(requested, entry.volume)) source->playOneShot(entry.clip);
    }
}

// Coins always go to the last source; others to the first idle one, or to the first at its own volume.
AudioSource* SoundController::pickSource(const std::string& name, float volume) {
    if (audioSources.empty()) return nullptr;
    if (contains(name, "Coin")) {
        AudioSource* last = audioSources.back().get();
        if (last) last->setVolume(volume);
        return last;
    }
    for (auto& source : audioSources) {
        if (source && !source->isPlaying()) {
            source->setVolume(volume);
            return source.get();
        }
    }
    // Every source is busy here, and a new volume would be heard in the sound already playing, so
    // it is left alone.
    return audioSources.front().get();
}

void SoundController::onLoopStart(const Sender& sender, const EventArgs&) {
    const std::string requested = sender.text();
    for (auto& loop : loopSounds) {
        // An enabled loop counts as running, so a repeated start request does not restart it from
        // the beginning.
        if (!loop || !contains(loop->name(), requested) || loop->enabled()) continue;
        loop->setEnabled(true);
        loop->play();
    }
}

void SoundController::onLoopStop(const Sender& sender, const EventArgs&) {
    const std::string requested = sender.text();
    for (auto& loop : loopSounds) {
        if (!loop || !contains(loop->name(), requested)) continue;
        loop->stop();
        // Disabling it lets a later start request through the test in onLoopStart.
        loop->setEnabled(false);
    }
}

STUNTLINE_COMPONENT(SoundController);
