/*
 * Renders a set of voices by adding each one into a zeroed stereo buffer and clamping the sum at
 * the end. Each voice keeps a fractional position in its clip, which moves by a step derived from
 * clip frequency, pitch and output rate. Ids come from the caller, and unknown ones are ignored by
 * update and stop.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace {
// A mono clip answers both output channels from its single one; of a clip with more than two
// channels, only the first two are heard.
float sampleAt(const std::vector<float>& data, int channels, int frame, int channel) {
    return data[static_cast<size_t>(frame * channels + std::min(channel, channels - 1))];
}
}  // namespace

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(std::max(1, outputRate)) {}

void VoiceMixer::start(int voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                       double offsetSeconds) {
    // Removing the id first keeps it unique, so starting a playing voice again works as a seek.
    stop(voice);
    // Seconds become clip frames: 0.5 at 22050 Hz is frame 11025.
    const double position = std::max(0.0, offsetSeconds) * clip->frequency();
    voices_.push_back({voice, std::move(clip), settings, position});
}

void VoiceMixer::update(int voice, const VoiceSettings& settings) {
    for (Voice& v : voices_)
        if (v.id == voice) v.settings = settings;
}

void VoiceMixer::stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::render(float* out, int frames) {
    // The buffer is cleared even when paused, so the caller gets silence rather than leftover
    // data.
    std::fill(out, out + 2 * frames, 0.0f);
    if (paused_) return;
    for (Voice& v : voices_)
        if (!v.settings.paused) mix(v, out, frames);
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    // Clamping waits until all voices are summed: 0.8 and 0.8 make 1.6, which becomes 1.
    std::for_each(out, out + 2 * frames, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

void VoiceMixer::mix(Voice& v, float* out, int frames) const {
    const std::vector<float>& data = v.clip->data();
    const int channels = v.clip->channels();
    const int length = v.clip->samples();
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz output gives a step
    // of 1.
    const double step = v.clip->frequency() * static_cast<double>(v.settings.pitch) / outputRate_;
    const float gain = v.settings.volume * masterVolume_;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.settings.loop || length == 0) {
                v.finished = true;
                return;
            }
            // The remainder keeps the overshoot, so a loop does not lose time at the seam.
            v.position = std::fmod(v.position, length);
        }
        const int first = static_cast<int>(v.position);
        // The last frame blends towards the first when looping and otherwise holds its own value,
        // so the read stays inside the data.
        const int next = first + 1 < length ? first + 1 : (v.settings.loop ? 0 : first);
        const float along = static_cast<float>(v.position - first);
        for (int c = 0; c < 2; ++c) {
            const float a = sampleAt(data, channels, first, c);
            const float b = sampleAt(data, channels, next, c);
            out[2 * i + c] += (a + (b - a) * along) * gain;
        }
        v.position += step;
    }
}
