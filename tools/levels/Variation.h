#pragma once
#include <cstdint>

// A small fixed sequence in [0, 1): the same levels and scenery every time the generator runs.
class Variation {
public:
    explicit Variation(std::uint32_t seed = 12345u) : state_(seed) {}

    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};
