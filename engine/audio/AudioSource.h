#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>

template <class T>
class Reflect;
class AudioSystem;

// Plays a clip in the world: one main voice (play, stop, loop) and any number of one-shots over it.
// It plays only while alive; switching it off or deactivating its object stops every voice, and
// switching it on plays the clip again when playOnAwake is set.
class AudioSource : public Behaviour {
public:
    static void reflect(Reflect<AudioSource>& r);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main voice.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Playback speed, 0..3; the clip ends after length / pitch.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning; one-shots already playing carry on.
    void play();
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the main voice and the one-shots.
    void stop();
    void pause();
    void unPause();
    // True while the main voice or a one-shot plays and is not paused.
    bool isPlaying() const;
    // Seconds into the main voice's clip.
    float time() const;
    void setTime(float seconds);

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    AudioSystem& audio() const;
    bool canPlay(const char* call) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
};
