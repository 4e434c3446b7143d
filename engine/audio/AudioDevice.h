#pragma once
#include "engine/audio/VoiceMixer.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The sound card through SDL_mixer. SDL_mixer opens the device and decodes files; our mixer renders the
// voices into its stream, since it does pitch (the engine hum rises with the bike's speed).
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False with `error` set when no device opens.
    bool open(std::string& error);
    // WAV, Ogg and the other formats SDL_mixer reads, converted to the device's format.
    std::shared_ptr<AudioClip> decode(const std::string& path, std::string& error);

    void start(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double offsetSeconds);
    void update(int voice, const VoiceSettings& settings);
    void stop(int voice);
    void setMasterVolume(float volume);
    void setPaused(bool paused);

private:
    static void fill(void* device, unsigned char* stream, int bytes);
    void close();

    std::mutex mutex_;
    std::optional<VoiceMixer> mixer_;
    int rate_ = 0;
    int channels_ = 0;
};
