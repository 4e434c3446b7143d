#pragma once
#include "engine/core/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

// Sound data: interleaved float samples in -1..1 at the clip's own frequency. Clips come from WAV or Ogg
// files or from generated samples, and are shared by every source that plays them.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency, std::string path = {});

    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels, int frequency);
    // A file by path from the assets folder, or absolute; loaded once per runtime. Without a sound device
    // only WAV files can be read. Null, with the reason logged, when the file cannot be read.
    static std::shared_ptr<AudioClip> load(const std::string& path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Per channel.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    std::string path_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
};

// Scene files name a clip by its path ("audio/coin.wav").
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> : PlainCopy<std::shared_ptr<AudioClip>> {
    static bool read(const Value& v, std::shared_ptr<AudioClip>& out, FieldReadContext& c);
};
