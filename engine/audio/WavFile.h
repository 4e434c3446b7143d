#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

// Reads WAV files without a sound device, keeping the file's own frequency and channels.
class WavFile {
public:
    // Null with `error` set when the file is missing or not a WAV file SDL understands.
    static std::shared_ptr<AudioClip> read(const std::string& path, std::string& error);
};
