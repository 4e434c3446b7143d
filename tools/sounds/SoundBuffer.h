#pragma once
#include "tools/sounds/Noise.h"

#include <functional>
#include <vector>

// A mono clip being synthesised. In a looping buffer whatever runs past the end wraps to the start,
// and filters run round the loop, so the clip repeats without a seam.
class SoundBuffer {
public:
    static constexpr int rate = 22050;

    struct Note {
        double start = 0.0;     // seconds
        double duration = 0.1;  // before the release
        double hz = 440.0;
        double endHz = 0.0;  // a sweep to this pitch when set
        double amplitude = 0.5;
        double attack = 0.005;
        double decay = 0.0;  // time constant of the exponential fall; 0 holds the level
        double release = 0.01;
        int harmonics = 1;  // partials k = 1..n weighted 1/k, those above Nyquist left out
        bool oddHarmonics = false;
    };

    SoundBuffer(double seconds, bool loops);

    void addNote(const Note& note);
    // Noise with an attack and an exponential fall, band-limited to low..high Hz (0 leaves that side open).
    void addNoise(double start, double duration, double amplitude, double decay, double lowHz, double highHz,
                  Noise& noise);
    void mix(const SoundBuffer& other, double start, double gain);
    void lowpass(double hz);
    void highpass(double hz);
    void modulate(const std::function<double(double seconds)>& gain);
    void normalize(double peak);

    const std::vector<float>& samples() const { return samples_; }

private:
    void add(long index, double value);

    std::vector<float> samples_;
    bool loops_;
};
