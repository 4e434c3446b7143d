/*
 * Loads a WAV file through SDL and converts its samples to floats, leaving rate and channel count
 * alone. SDL owns the loaded bytes until they are freed, so the conversion works on a copy.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace {

// SDL's converter works in place in a buffer big enough for the widest intermediate step.
bool toFloats(const SDL_AudioSpec& file, const Uint8* bytes, Uint32 length, std::vector<float>& out,
              std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, AUDIO_F32SYS, file.channels, file.freq) < 0) {
        error = SDL_GetError();
        return false;
    }
    // The buffer must hold the widest stage: 1000 bytes of 16-bit sound are 500 samples and need
    // 2000 bytes as floats.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), bytes, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // The converted length is meaningful only after a conversion ran; a file already in this float
    // format keeps its original length.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    out.resize(converted / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::read(const std::string& path, std::string& error) {
    SDL_AudioSpec file;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &file, &bytes, &length)) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    std::vector<float> samples;
    std::string why;
    const bool converted = toFloats(file, bytes, length, samples, why);
    // Freed before the result is checked, so a failed conversion releases the bytes too.
    SDL_FreeWAV(bytes);
    if (!converted) {
        error = path + ": " + why;
        return nullptr;
    }
    // The clip is named after the file without folder or extension, so "audio/coin.wav" becomes
    // "coin".
    const std::string name = std::filesystem::path(path).stem().string();
    return std::make_shared<AudioClip>(name, std::move(samples), file.channels, file.freq, path);
}
