/*
 * Keeps the list of playing voices and advances it by the unscaled frame time, whether or not a
 * device is open. Sources call in to start, stop or change voices; each change is applied to the
 * list and, when there is a device, mirrored to its mixer under the same voice id. Without a
 * device the calls are recorded as events instead. The device drops finished voices by itself, but
 * what sources report comes from the list here.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// Float sums of frame times land a hair under a clip's length; count those as reached.
constexpr double endTolerance = 1e-9;

// Absolute paths pass through, and others are taken from the data folder.
std::string resolve(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return Application::dataPath() + "/" + path;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(Settings{}) {}

AudioSystem::AudioSystem(Settings settings) {
    if (settings.device) openDevice();
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::openDevice() {
    if (device_) return true;
    auto device = std::make_unique<AudioDevice>();
    std::string error;
    if (!device->open(error)) {
        Debug::logWarning("Audio: no sound device (" + error + "); playing silently");
        return false;
    }
    // Volume and pause are handed over before any voice starts, so the first rendered chunk
    // already obeys them.
    device->setMasterVolume(masterVolume_);
    device->setPaused(paused_);
    device_ = std::move(device);
    // Voices that were running silently carry on at their current position: one that is 1.5
    // seconds in starts there on the device.
    for (const Voice& v : voices_) device_->start(v.id, v.clip, settingsOf(v), v.position);
    events_.clear();
    return true;
}

std::shared_ptr<AudioClip> AudioSystem::loadClip(const std::string& path) {
    const std::string file = resolve(path);
    // The cache key is the resolved path, so a relative and an absolute spelling of the same file
    // can share one clip.
    if (const auto it = clips_.find(file); it != clips_.end()) return it->second;
    std::string error;
    // The device decodes to its own format while the WAV reader keeps the file's. Clips cached
    // before a device opens stay as they are, and the mixer resamples them.
    auto clip = device_ ? device_->decode(file, error) : WavFile::read(file, error);
    if (!clip) {
        Debug::logError("Audio clip " + error);
        return nullptr;
    }
    // Only successful loads are cached, so a failed path is tried again, and logged again, on the
    // next call.
    clips_[file] = clip;
    return clip;
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMasterVolume(masterVolume_);
    record(AudioEventKind::MasterVolume, nullptr, nullptr, masterVolume_);
}

void AudioSystem::setPaused(bool paused) {
    paused_ = paused;
    if (device_) device_->setPaused(paused);
    record(AudioEventKind::ListenerPause, nullptr, nullptr, paused ? 1.0f : 0.0f);
}

void AudioSystem::play(AudioSource& source) {
    // Only the main voice is replaced, and one-shots keep playing. No Stop event is recorded for
    // the voice that gives way.
    remove([&](const Voice& v) { return v.source == &source && !v.oneShot; });
    record(AudioEventKind::Play, &source, source.clip().get(), source.volume(), source.loop());
    start({nextVoice_++, &source, source.clip(), 1.0f, false});
}

void AudioSystem::playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
    record(AudioEventKind::PlayOneShot, &source, clip.get(), volumeScale);
    // The scale has a floor of 0 but no ceiling here; settingsOf caps the product with the source
    // volume.
    start({nextVoice_++, &source, std::move(clip), std::max(0.0f, volumeScale), true});
}

void AudioSystem::stop(AudioSource& source) {
    // The call is recorded even when the source has no voice playing.
    record(AudioEventKind::Stop, &source, source.clip().get(), 0.0f);
    silence(source);
}

// Voices hold a plain pointer to their source and read it on each advance, so a source must be
// silenced before it goes away.
void AudioSystem::silence(AudioSource& source) {
    remove([&](const Voice& v) { return v.source == &source; });
}

void AudioSystem::setSourcePaused(AudioSource& source, bool paused) {
    record(paused ? AudioEventKind::Pause : AudioEventKind::UnPause, &source, source.clip().get(), 0.0f);
    for (Voice& v : voices_) {
        if (v.source != &source) continue;
        v.paused = paused;
        if (device_) device_->update(v.id, settingsOf(v));
    }
}

void AudioSystem::volumeChanged(AudioSource& source) {
    record(AudioEventKind::Volume, &source, source.clip().get(), source.volume());
    settingsChanged(source);
}

void AudioSystem::pitchChanged(AudioSource& source) {
    record(AudioEventKind::Pitch, &source, source.clip().get(), source.pitch());
    settingsChanged(source);
}

void AudioSystem::settingsChanged(AudioSource& source) {
    // Nothing needs storing without a device, since advance reads pitch and loop from the source
    // itself.
    if (!device_) return;
    for (const Voice& v : voices_)
        if (v.source == &source) device_->update(v.id, settingsOf(v));
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    // Only the pause of the voice itself counts; the global pause leaves this answer unchanged.
    return std::ranges::any_of(voices_, [&](const Voice& v) { return v.source == &source && !v.paused; });
}

float AudioSystem::time(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSystem::setTime(AudioSource& source, float seconds) {
    Voice* v = mainVoice(source);
    if (!v) return;
    v->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v->clip->length()));
    // Seeking restarts the voice under its own id, which makes the mixer replace the old one. The
    // settings carry the pause flag, so a paused voice stays paused.
    if (device_) device_->start(v->id, v->clip, settingsOf(*v), v->position);
}

void AudioSystem::beginFrame() {
    if (paused_) return;
    const double elapsed = Time::unscaledDeltaTime();
    // Ended voices are gathered by id and removed after the loop, because erasing inside it would
    // invalidate the iteration.
    std::vector<int> ended;
    for (Voice& v : voices_)
        if (advance(v, elapsed)) ended.push_back(v.id);
    remove([&](const Voice& v) {
        if (std::ranges::find(ended, v.id) == ended.end()) return false;
        record(AudioEventKind::Ended, v.source, v.clip.get(), 0.0f);
        return true;
    });
}

// Moves a voice by elapsed time times pitch. On a 2 second clip at pitch 2, a voice at 1.9 that
// advances 0.1 seconds reaches 2.1, which ends it or, when looping, wraps it to about 0.1.
bool AudioSystem::advance(Voice& v, double seconds) const {
    if (v.paused) return false;
    const double length = v.clip->length();
    v.position += seconds * v.source->pitch();
    if (v.position + endTolerance < length) return false;
    // An empty clip ends even when looping, which also keeps the fmod below from dividing by zero.
    if (!settingsOf(v).loop || length <= 0.0) return true;
    // The tolerance is added before wrapping too; otherwise a position a hair under the length
    // would stay at the end instead of returning to the start.
    v.position = std::fmod(v.position + endTolerance, length);
    return false;
}

VoiceSettings AudioSystem::settingsOf(const Voice& v) const {
    const AudioSource& s = *v.source;
    return {.volume = s.mute() ? 0.0f : std::min(1.0f, s.volume() * v.volumeScale),
            .pitch = s.pitch(),
            .loop = s.loop() && !v.oneShot,
            .paused = v.paused};
}

void AudioSystem::start(Voice voice) {
    if (device_) device_->start(voice.id, voice.clip, settingsOf(voice), 0.0);
    voices_.push_back(std::move(voice));
}

void AudioSystem::remove(const std::function<bool(const Voice&)>& which) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (!which(v)) return false;
        // The mixer may have dropped this voice already at the clip's end; stopping an unknown id
        // does nothing there.
        if (device_) device_->stop(v.id);
        return true;
    });
}

AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) {
    const auto it = std::ranges::find_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
    return const_cast<AudioSystem*>(this)->mainVoice(source);
}

void AudioSystem::record(AudioEventKind kind, const AudioSource* source, const AudioClip* clip, float value,
                         bool loop) {
    // This check lets callers record unconditionally, and events stop piling up once a device
    // plays.
    if (device_) return;
    events_.push_back({.frame = Time::frameCount(),
                       .kind = kind,
                       .source = source ? source->gameObject().name() : std::string(),
                       .clip = clip ? clip->name() : std::string(),
                       .value = value,
                       .loop = loop});
}
