/*
 * Forwards the static listener calls to the AudioSystem of the current runtime; no state is held
 * here, so the values follow whichever runtime is current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"

STUNTLINE_COMPONENT(AudioListener);

namespace {
AudioSystem& audio() { return Runtime::current().module<AudioSystem>(); }
}  // namespace

float AudioListener::volume() { return audio().masterVolume(); }
void AudioListener::setVolume(float volume) { audio().setMasterVolume(volume); }
bool AudioListener::pause() { return audio().paused(); }
void AudioListener::setPause(bool paused) { audio().setPaused(paused); }
