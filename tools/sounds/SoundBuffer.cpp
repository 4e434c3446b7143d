/*
 * Synthesises a mono clip by summing notes and filtered noise into float samples, then shaping the
 * whole buffer. Notes and mixed buffers go in through add, which wraps or drops samples past the
 * ends depending on the loop flag. Filters, modulate and normalize rewrite everything present so
 * far, so they affect only layers added before them. Sums are not clamped on the way, which makes
 * normalize the step that fixes the final peak.
 */
#include "tools/sounds/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// The three factors multiply, and the exponential fall runs from the note's start, not from the
// end of the attack. With duration 0.1 and release 0.01, the release factor at 0.105 seconds is
// 0.5.
double envelopeAt(const SoundBuffer::Note& n, double t) {
    const double rise = n.attack > 0.0 ? std::min(1.0, t / n.attack) : 1.0;
    const double fall = n.decay > 0.0 ? std::exp(-t / n.decay) : 1.0;
    const double release = t <= n.duration ? 1.0 : std::max(0.0, 1.0 - (t - n.duration) / n.release);
    return rise * fall * release;
}

double partials(const SoundBuffer::Note& n, double phase, double hz) {
    double sum = 0.0;
    for (int k = 1; k <= n.harmonics; ++k) {
        if (n.oddHarmonics && k % 2 == 0) continue;
        // Partials only rise with k, so the first at or above 11025 Hz ends the sum; it would
        // alias. The test uses the current pitch, so a sweep can gain or lose partials on its way.
        if (hz * k >= SoundBuffer::rate / 2.0) break;
        sum += std::sin(phase * k) / k;
    }
    return sum;
}

// One-pole smoothing coefficient for a cut-off frequency.
double smoothing(double hz) { return 1.0 - std::exp(-twoPi * hz / SoundBuffer::rate); }

}  // namespace

SoundBuffer::SoundBuffer(double seconds, bool loops)
    : samples_(static_cast<size_t>(std::lround(seconds * rate)), 0.0f), loops_(loops) {}

void SoundBuffer::add(long index, double value) {
    const long size = static_cast<long>(samples_.size());
    // In C++ the remainder of a negative index is negative or zero, hence the added size: with 100
    // samples, -1 becomes 99.
    if (loops_) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) samples_[static_cast<size_t>(index)] += static_cast<float>(value);
}

void SoundBuffer::addNote(const Note& n) {
    const long first = std::lround(n.start * rate);
    const long count = std::lround((n.duration + n.release) * rate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The sweep is geometric, even in musical steps, and reaches endHz at the end of the
        // release. From 130 to 42 Hz it passes about 74 Hz halfway.
        const double hz = n.endHz > 0.0 ? n.hz * std::pow(n.endHz / n.hz, t / (n.duration + n.release)) : n.hz;
        add(first + i, n.amplitude * envelopeAt(n, t) * partials(n, phase, hz));
        // Phase is accumulated rather than computed as hz times t, so a changing pitch causes no
        // jumps in the wave.
        phase += twoPi * hz / rate;
    }
}

void SoundBuffer::addNoise(double start, double duration, double amplitude, double decay, double lowHz, double highHz,
                           Noise& noise) {
    // A steady bed as long as a loop wraps like the loop; a burst has a short attack.
    const bool bed = decay <= 0.0 && loops_ && duration * rate >= samples_.size();
    // A buffer of its own lets the filters shape this noise without touching what the clip already
    // holds.
    SoundBuffer burst(duration, bed);
    for (float& s : burst.samples_) s = noise.next();
    if (highHz > 0.0) burst.lowpass(highHz);
    if (lowHz > 0.0) burst.highpass(lowHz);
    // A bed gets no attack, since a fade-in would be heard at every turn of the loop.
    const Note shape{.duration = duration, .attack = bed ? 0.0 : 0.002, .decay = decay, .release = 0.0};
    for (size_t i = 0; i < burst.samples_.size(); ++i)
        burst.samples_[i] *= static_cast<float>(amplitude * envelopeAt(shape, static_cast<double>(i) / rate));
    mix(burst, start, 1.0);
}

void SoundBuffer::mix(const SoundBuffer& other, double start, double gain) {
    const long first = std::lround(start * rate);
    for (size_t i = 0; i < other.samples_.size(); ++i) add(first + static_cast<long>(i), gain * other.samples_[i]);
}

void SoundBuffer::lowpass(double hz) {
    const double a = smoothing(hz);
    // A looping buffer runs the filter once round to settle, so the end flows into the start.
    double state = 0.0;
    if (loops_)
        for (float s : samples_) state += a * (s - state);
    for (float& s : samples_) {
        state += a * (s - state);
        s = static_cast<float>(state);
    }
}

void SoundBuffer::highpass(double hz) {
    // What the low-pass removes is the high band, so subtracting its result from the original
    // gives the high-pass, including the settling round a loop.
    const std::vector<float> original = samples_;
    lowpass(hz);
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] = original[i] - samples_[i];
}

void SoundBuffer::modulate(const std::function<double(double)>& gain) {
    for (size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = static_cast<float>(samples_[i] * gain(static_cast<double>(i) / rate));
}

void SoundBuffer::normalize(double peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // Silence stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) return;
    const float gain = static_cast<float>(peak / loudest);
    for (float& s : samples_) s *= gain;
}
