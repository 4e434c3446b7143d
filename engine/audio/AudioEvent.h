#pragma once
#include <string>

enum class AudioEventKind {
    Play,
    PlayOneShot,
    Stop,
    Pause,
    UnPause,
    Ended,
    Volume,
    Pitch,
    MasterVolume,
    ListenerPause
};

// One thing the game did with sound, as the silent backend records it for tests.
struct AudioEvent {
    int frame = 0;
    AudioEventKind kind = AudioEventKind::Play;
    std::string source{};  // the source's object; empty for the listener
    std::string clip{};
    // Play: the source volume; PlayOneShot: the volume scale; Volume, Pitch, MasterVolume: the new value;
    // ListenerPause: 1 paused, 0 resumed.
    float value = 0.0f;
    bool loop = false;  // Play
};
