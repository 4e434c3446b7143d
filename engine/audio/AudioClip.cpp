/*
 * Builds the shared sound data object and reads clip references out of scene values. Loading goes
 * through the current runtime's AudioSystem, while create wraps samples the caller already has and
 * bypasses that cache.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

#include <algorithm>

// Channels and frequency are raised to at least 1 because samples() and length() divide by them.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency, std::string path)
    : name_(std::move(name)),
      path_(std::move(path)),
      data_(std::move(samples)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    return Runtime::current().module<AudioSystem>().loadClip(path);
}

bool FieldCodec<std::shared_ptr<AudioClip>>::read(const Value& v, std::shared_ptr<AudioClip>& out,
                                                  FieldReadContext& c) {
    out = nullptr;
    // A null or empty scalar means no clip and counts as a successful read, unlike a path that
    // fails to load.
    if (v.isNull() || (v.isScalar() && v.text().empty())) return true;
    if (!v.isScalar()) return c.error(v, "expected the path of an audio clip, found " + v.describe()), false;
    out = AudioClip::load(v.text());
    if (!out) c.error(v, "cannot load the audio clip '" + v.text() + "'");
    return out != nullptr;
}
