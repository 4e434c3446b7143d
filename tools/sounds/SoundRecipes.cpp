/*
 * Builds the game's sound clips from code: an engine, a crowd and two pieces of music that loop,
 * and a click, a coin and a crash that play once. Each recipe creates its buffer, layers notes and
 * noise into it, in some cases modulates the sum, and normalizes last. The amplitudes therefore
 * set only the balance between layers, and the final level comes from the normalize call. Noise
 * generators have fixed seeds and are drawn from in sequence, so reordering the noise calls
 * changes the samples.
 */
#include "tools/sounds/SoundRecipes.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Note 69 is 440 Hz and 12 notes double the pitch; note 60 gives about 261.6 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Root notes (MIDI) of a chord a bar; each chord is a minor or major triad on its root.
struct Chord {
    int root;
    bool minor;
};

// Steps 0 to 3 give root, third, fifth and octave, and higher steps repeat them: a major chord on
// 60 yields 60, 64, 67, 72, then 60 again. The step must not be negative.
int chordNote(const Chord& c, int step) {
    static constexpr int major[] = {0, 4, 7, 12};
    static constexpr int minor[] = {0, 3, 7, 12};
    const int degree = step % 4;
    return c.root + (c.minor ? minor[degree] : major[degree]);
}

// The thump comes from the pitch dropping from 130 to 42 Hz within 0.2 seconds while the level
// falls; by 0.18 seconds the decay has brought it to about 14 percent.
void addKick(SoundBuffer& b, double at) {
    b.addNote({.start = at,
               .duration = 0.18,
               .hz = 130.0,
               .endHz = 42.0,
               .amplitude = 0.9,
               .attack = 0.001,
               .decay = 0.09,
               .release = 0.02});
}

}  // namespace

std::vector<SoundRecipes::Clip> SoundRecipes::all() {
    return {{"engine_loop", engineLoop()},
            {"click", click()},
            {"coin", coin()},
            {"crash", crash()},
            {"crowd", crowd()},
            {"music_menu", musicMenu()},
            {"music_ride", musicRide()}};
}

SoundBuffer SoundRecipes::engineLoop() {
    SoundBuffer b(1.0, true);
    // 50 and 25 Hz both complete whole cycles in the one-second loop, and with no attack or
    // release the end runs straight into the start. A pitch such as 50.5 Hz would click at the
    // seam.
    b.addNote({.duration = 1.0, .hz = 50.0, .amplitude = 0.6, .attack = 0.0, .release = 0.0, .harmonics = 12});
    b.addNote({.duration = 1.0, .hz = 25.0, .amplitude = 0.35, .attack = 0.0, .release = 0.0, .harmonics = 3});
    Noise noise(7);
    // Lasting as long as the loop and with no decay, this noise counts as a steady bed and is
    // filtered round the loop.
    b.addNoise(0.0, 1.0, 0.25, 0.0, 80.0, 900.0, noise);
    // Ten firing pulses a second.
    b.modulate([](double t) { return 0.75 + 0.25 * std::sin(twoPi * 10.0 * t); });
    // The pulses before this swing the gain between 0.5 and 1, and ten whole cycles fit the loop,
    // so they add no seam either.
    b.normalize(0.7);
    return b;
}

SoundBuffer SoundRecipes::click() {
    SoundBuffer b(0.05, false);
    b.addNote({.duration = 0.03,
               .hz = 1800.0,
               .amplitude = 0.8,
               .attack = 0.0005,
               .decay = 0.006,
               .release = 0.01,
               .harmonics = 3});
    Noise noise(11);
    // A high cut-off of 0 leaves the top open, so only the part below 2000 Hz is reduced. The
    // burst gives the click its sharp edge and has nearly died out after 0.01 seconds.
    b.addNoise(0.0, 0.01, 0.4, 0.002, 2000.0, 0.0, noise);
    b.normalize(0.8);
    return b;
}

SoundBuffer SoundRecipes::coin() {
    SoundBuffer b(0.4, false);
    // Two notes five semitones apart, about 988 and 1319 Hz, make the chime. Only partials 1, 3
    // and 5 sound, which leans towards a square wave.
    b.addNote({.duration = 0.07,
               .hz = midiHz(83),
               .amplitude = 0.5,
               .attack = 0.002,
               .release = 0.01,
               .harmonics = 5,
               .oddHarmonics = true});
    // It starts as the first note enters its 0.01 second release, so the two join without a gap.
    // Its tail ends at 0.37 seconds, inside the 0.4 second clip; anything later would be cut off.
    b.addNote({.start = 0.07,
               .duration = 0.25,
               .hz = midiHz(88),
               .amplitude = 0.5,
               .attack = 0.002,
               .decay = 0.12,
               .release = 0.05,
               .harmonics = 5,
               .oddHarmonics = true});
    b.normalize(0.8);
    return b;
}

SoundBuffer SoundRecipes::crash() {
    SoundBuffer b(1.2, false);
    Noise noise(23);
    // The long burst carries the body of the crash and the shorter, brighter one after it the
    // impact. Both draw from the same generator, so they are not copies of each other.
    b.addNoise(0.0, 1.2, 0.9, 0.28, 0.0, 2500.0, noise);
    b.addNoise(0.0, 0.4, 0.5, 0.06, 3000.0, 0.0, noise);
    b.addNote({.duration = 0.35,
               .hz = 70.0,
               .endHz = 32.0,
               .amplitude = 1.0,
               .attack = 0.001,
               .decay = 0.15,
               .release = 0.05});
    // These pitches are not whole multiples of one another, which makes them ring like struck
    // metal rather than blend into one note.
    for (double hz : {420.0, 1130.0, 1870.0})
        b.addNote({.start = 0.02, .duration = 0.5, .hz = hz, .amplitude = 0.2, .attack = 0.001, .decay = 0.18});
    b.normalize(0.9);
    return b;
}

SoundBuffer SoundRecipes::crowd() {
    SoundBuffer b(3.0, true);
    Noise noise(31);
    b.addNoise(0.0, 3.0, 0.8, 0.0, 250.0, 1800.0, noise);
    // Voices rising out of the murmur; they wrap round the loop.
    for (int i = 0; i < 24; ++i) {
        // next() lies in -1..1, so this spreads the starts over the three seconds, and the next
        // line picks a pitch from 220 to 580 Hz. A voice lasts 0.8 seconds with its release: one
        // starting at 2.8 wraps and ends 0.6 seconds into the loop.
        const double start = 3.0 * (noise.next() + 1.0) / 2.0;
        const double hz = 220.0 + 180.0 * (noise.next() + 1.0);
        b.addNote({.start = start,
                   .duration = 0.5,
                   .hz = hz,
                   .endHz = hz * 1.25,
                   .amplitude = 0.06,
                   .attack = 0.15,
                   .release = 0.3,
                   .harmonics = 6});
    }
    // One swell over the loop.
    b.modulate([](double t) { return 0.7 + 0.3 * std::sin(twoPi * t / 3.0); });
    b.normalize(0.6);
    return b;
}

SoundBuffer SoundRecipes::musicMenu() {
    // 120 beats a minute: four bars of four beats in eight seconds.
    constexpr double beat = 0.5;
    // C major, A minor, F major and G major, one bar each.
    const Chord bars[] = {{60, false}, {57, true}, {53, false}, {55, false}};
    SoundBuffer b(8.0, true);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = bars[bar];
        const double barStart = bar * 4 * beat;
        // The triad is held for the whole bar, and its 0.4 second release overlaps the slow attack
        // of the next chord. The last bar's release wraps into the first, so the loop keeps the
        // same overlap.
        for (int step = 0; step < 3; ++step)
            b.addNote({.start = barStart,
                       .duration = 4 * beat,
                       .hz = midiHz(chordNote(chord, step)),
                       .amplitude = 0.08,
                       .attack = 0.3,
                       .release = 0.4,
                       .harmonics = 2});
        // An arpeggio climbs the chord twice a bar, an octave above the held notes: 72, 76, 79, 84
        // in the first bar. Each note lasts 0.4 seconds with its release but the next comes after
        // 0.25, so they ring into each other.
        for (int eighth = 0; eighth < 8; ++eighth)
            b.addNote({.start = barStart + eighth * beat / 2,
                       .duration = 0.3,
                       .hz = midiHz(chordNote(chord, eighth) + 12),
                       .amplitude = 0.16,
                       .attack = 0.004,
                       .decay = 0.18,
                       .release = 0.1,
                       .harmonics = 3});
        // Bass notes two octaves below the root fall on the first and third beats. Each takes 1
        // second with its release, exactly the distance to the next.
        for (int half = 0; half < 2; ++half)
            b.addNote({.start = barStart + half * 2 * beat,
                       .duration = 0.8,
                       .hz = midiHz(chord.root - 24),
                       .amplitude = 0.3,
                       .attack = 0.01,
                       .decay = 0.5,
                       .release = 0.2,
                       .harmonics = 4});
    }
    b.normalize(0.7);
    return b;
}

SoundBuffer SoundRecipes::musicRide() {
    // 150 beats a minute: four bars of four beats in 6.4 seconds.
    constexpr double beat = 0.4;
    // A minor, F major, C major and G major, one bar each.
    const Chord bars[] = {{57, true}, {53, false}, {48, false}, {55, false}};
    SoundBuffer b(6.4, true);
    Noise noise(43);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = bars[bar];
        const double barStart = bar * 4 * beat;
        for (int i = 0; i < 4; ++i) {
            // The kick lands on the beat and a short hiss, high-passed at 6000 Hz, half a beat or
            // 0.2 seconds later. One generator runs through the piece, so each hiss has different
            // samples.
            addKick(b, barStart + i * beat);
            b.addNoise(barStart + (i + 0.5) * beat, 0.06, 0.25, 0.02, 6000.0, 0.0, noise);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The bass repeats the root every 0.2 seconds and takes 0.19 with its release, so the
            // notes stay separate.
            b.addNote({.start = barStart + eighth * beat / 2,
                       .duration = 0.16,
                       .hz = midiHz(chord.root - 12),
                       .amplitude = 0.35,
                       .attack = 0.003,
                       .decay = 0.12,
                       .release = 0.03,
                       .harmonics = 8});
            // Stepping by 3 through the four chord notes gives root, octave, fifth, third, twice a
            // bar. In the first bar, raised an octave, that is 69, 81, 76, 72.
            b.addNote({.start = barStart + eighth * beat / 2,
                       .duration = 0.15,
                       .hz = midiHz(chordNote(chord, eighth * 3) + 12),
                       .amplitude = 0.14,
                       .attack = 0.003,
                       .decay = 0.08,
                       .release = 0.04,
                       .harmonics = 5,
                       .oddHarmonics = true});
        }
    }
    // Kick, bass and lead can add up to more than 1, so the peak is brought to 0.75 only once
    // every layer is in.
    b.normalize(0.75);
    return b;
}
