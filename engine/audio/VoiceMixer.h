#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
};

// Mixes the playing clips into interleaved stereo floats at the output rate: each voice is resampled by
// its frequency and pitch, scaled by its volume and the master volume. Not thread-safe: the device guards it.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    void start(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double offsetSeconds);
    void update(int voice, const VoiceSettings& settings);
    void stop(int voice);
    void setMasterVolume(float volume) { masterVolume_ = volume; }
    void setPaused(bool paused) { paused_ = paused; }
    // Writes `frames` stereo frames; a voice that reaches the end of a clip it does not loop is dropped.
    void render(float* out, int frames);
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        int id;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position;  // in clip sample frames
        bool finished = false;
    };
    void mix(Voice& voice, float* out, int frames) const;

    int outputRate_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    std::vector<Voice> voices_;
};
