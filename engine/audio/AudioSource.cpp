/*
 * Holds the playback settings of one sound emitter and turns calls on it into requests to the
 * runtime's AudioSystem, which owns the voices. Setters store the new value first and then notify
 * the system, because it reads the settings back from the source. Enabling may start the clip, and
 * disabling silences every voice of the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace {
constexpr float maxPitch = 3.0f;
}  // namespace

void AudioSource::reflect(Reflect<AudioSource>& r) {
    r.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause);
}

STUNTLINE_COMPONENT(AudioSource);

AudioSystem& AudioSource::audio() const { return Runtime::current().module<AudioSystem>(); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // The old voices end before the clip is swapped, one-shots included. With no audio module
    // there are no voices to end, so the lookup may come back null.
    if (AudioSystem* system = Runtime::current().findModule<AudioSystem>()) system->silence(*this);
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // Clamping before the comparison means a request of 5 on a source already at 1 changes nothing
    // and records no event.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    audio().volumeChanged(*this);
}

void AudioSource::setPitch(float pitch) {
    pitch = std::clamp(pitch, 0.0f, maxPitch);
    if (pitch == pitch_) return;
    pitch_ = pitch;
    audio().pitchChanged(*this);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    // Loop and mute reach the voices already playing, but unlike volume and pitch they record no
    // event.
    audio().settingsChanged(*this);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    audio().settingsChanged(*this);
}

// The name of the refused call goes into the warning, so the log tells play from playOneShot.
bool AudioSource::canPlay(const char* call) const {
    if (isAlive()) return true;
    Debug::logWarning(std::string("AudioSource.") + call + ": cannot play a disabled audio source ('" + name() + "')");
    return false;
}

void AudioSource::play() {
    // A source with no clip returns quietly; the warning for a disabled source appears only when
    // there is a clip to play.
    if (clip_ && canPlay("play")) audio().play(*this);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::logWarning("AudioSource.playOneShot was called with no clip ('" + name() + "')");
        return;
    }
    if (canPlay("playOneShot")) audio().playOneShot(*this, std::move(clip), volumeScale);
}

void AudioSource::stop() { audio().stop(*this); }
void AudioSource::pause() { audio().setSourcePaused(*this, true); }
void AudioSource::unPause() { audio().setSourcePaused(*this, false); }
bool AudioSource::isPlaying() const { return audio().isPlaying(*this); }
float AudioSource::time() const { return audio().time(*this); }
void AudioSource::setTime(float seconds) { audio().setTime(*this, seconds); }

void AudioSource::engineEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::engineDisable() {
    // Uses silence rather than stop, so switching off records no Stop event, and looks the module
    // up in a way that tolerates its absence.
    if (AudioSystem* system = Runtime::current().findModule<AudioSystem>()) system->silence(*this);
}
