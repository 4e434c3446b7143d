#pragma once

// The game's random numbers; one seeded stream per runtime, so a headless run repeats for a given seed.
class Random {
public:
    static void initState(unsigned seed);
    // [min, max) for whole numbers (max itself when min == max), [min, max] for floats.
    static int range(int min, int max);
    static float range(float min, float max);
    static float value();  // [0, 1]
};
