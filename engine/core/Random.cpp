/*
 * Draws all numbers from one static Mersenne Twister engine and remembers its seed, so the
 * callback registered with ClassState restarts the configured sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/ClassState.h"

#include <random>

namespace {

constexpr unsigned defaultSeed = 1;

std::mt19937& generator() {
    static std::mt19937 g(defaultSeed);
    return g;
}

unsigned& configuredSeed() {
    static unsigned seed = defaultSeed;
    return seed;
}

const ClassState::Registrar reset{[] { generator().seed(configuredSeed()); }};

}  // namespace

void Random::initState(unsigned seed) {
    configuredSeed() = seed;
    generator().seed(seed);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(generator());
}

float Random::value() { return range(0.0f, 1.0f); }
