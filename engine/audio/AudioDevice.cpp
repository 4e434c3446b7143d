/*
 * Opens the sound card, decodes files into clips and feeds the card from a VoiceMixer. SDL_mixer
 * calls fill from its audio thread through the music hook, while the game calls start, update,
 * stop and the setters, so both sides take the same mutex before touching the mixer. The mixer
 * exists only after a successful open, which must come before any of those calls and before
 * decode.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>

namespace {
constexpr int requestedRate = 44100;
constexpr int stereo = 2;
constexpr int chunkFrames = 1024;
}  // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The exact format is asked for so the stream is always stereo floats; SDL converts for the card.
    if (Mix_OpenAudioDevice(requestedRate, AUDIO_F32SYS, stereo, chunkFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        // The audio subsystem was already started above, so a failed open has to undo it here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    // The mixer must exist before the hook is installed on the next line, since fill dereferences
    // it without a check.
    mixer_.emplace(rate_);
    Mix_HookMusic(&AudioDevice::fill, this);
    return true;
}

void AudioDevice::close() {
    // The mixer doubles as the mark of a successful open, so a device that never opened has
    // nothing to shut down.
    if (!mixer_) return;
    // Unhooking comes first so that no callback can reach the mixer once it is reset below.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_.reset();
}

void AudioDevice::fill(void* device, unsigned char* stream, int bytes) {
    auto& self = *static_cast<AudioDevice*>(device);
    const std::lock_guard lock(self.mutex_);
    // The stream size arrives in bytes and a stereo float frame takes 8, so 8192 bytes ask for
    // 1024 frames.
    self.mixer_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(stereo * sizeof(float)));
}

std::shared_ptr<AudioClip> AudioDevice::decode(const std::string& path, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = path + ": " + Mix_GetError();
        return nullptr;
    }
    // Mix_LoadWAV has already converted the sound to the device's format, so its bytes are copied
    // as floats and the clip gets the device's rate and channel count.
    std::vector<float> samples(chunk->alen / sizeof(float));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    const std::string name = std::filesystem::path(path).stem().string();
    return std::make_shared<AudioClip>(name, std::move(samples), channels_, rate_, path);
}

void AudioDevice::start(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                        double offsetSeconds) {
    const std::lock_guard lock(mutex_);
    mixer_->start(voice, std::move(clip), settings, offsetSeconds);
}

void AudioDevice::update(int voice, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    mixer_->update(voice, settings);
}

void AudioDevice::stop(int voice) {
    const std::lock_guard lock(mutex_);
    mixer_->stop(voice);
}

void AudioDevice::setMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    mixer_->setMasterVolume(volume);
}

void AudioDevice::setPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    mixer_->setPaused(paused);
}
