#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/EngineModule.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioDevice;
class AudioSource;

// The audio backend. It keeps every playing voice on the unscaled clock (a paused game's menu clicks
// still end), so a source reports isPlaying the same way with or without a sound card. Silent unless a
// device is asked for and opens; while silent it records every call for tests.
class AudioSystem final : public EngineModule {
public:
    struct Settings {
        bool device = false;  // try to play through SDL_mixer
    };

    AudioSystem();
    explicit AudioSystem(Settings settings);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Plays through SDL_mixer from now on. When no device opens, logs why and stays silent.
    bool openDevice();
    bool hasDevice() const { return device_ != nullptr; }

    // Loaded once per path; see AudioClip::load.
    std::shared_ptr<AudioClip> loadClip(const std::string& path);

    // What the silent backend heard, in order; nothing is kept while a device plays.
    const std::vector<AudioEvent>& events() const { return events_; }

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // For AudioSource.
    void play(AudioSource& source);
    void playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
    void stop(AudioSource& source);
    // Ends the source's voices without recording a call (the source stopped being alive).
    void silence(AudioSource& source);
    void setSourcePaused(AudioSource& source, bool paused);
    void volumeChanged(AudioSource& source);
    void pitchChanged(AudioSource& source);
    void settingsChanged(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float time(const AudioSource& source) const;
    void setTime(AudioSource& source, float seconds);

    void beginFrame() override;

private:
    struct Voice {
        int id;
        AudioSource* source;
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        bool oneShot;
        bool paused = false;
        double position = 0.0;  // seconds into the clip
    };

    VoiceSettings settingsOf(const Voice& voice) const;
    void start(Voice voice);
    void remove(const std::function<bool(const Voice&)>& which);
    Voice* mainVoice(const AudioSource& source);
    const Voice* mainVoice(const AudioSource& source) const;
    // True when the voice reached the end of a clip it does not loop.
    bool advance(Voice& voice, double seconds) const;
    void record(AudioEventKind kind, const AudioSource* source, const AudioClip* clip, float value, bool loop = false);

    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<Voice> voices_;
    std::vector<AudioEvent> events_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    int nextVoice_ = 1;
};
