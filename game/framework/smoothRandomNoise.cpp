/*
 * Drives an object's height, and optionally a UI element's scale, from repeatable gradient noise.
 * Start stores the rest height and scale; each Update samples the noise at a point that moves with
 * level time and builds the new values from the stored ones, so nothing accumulates between
 * frames. The sampler hashes the four corners of a unit cell through a fixed table and blends
 * their gradients.
 */
#include "game/framework/smoothRandomNoise.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/base/Extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A fixed shuffle of 0..255 (a small linear congruential generator), so the noise is the same every run.
const std::array<uint8_t, 512>& permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[size_t(i)] = uint8_t(i);
        uint32_t state = 2463534242u;
        // Walks down from the top, swapping each entry with one at or below it, so the table stays
        // a permutation.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(p[size_t(i)], p[size_t(state % uint32_t(i + 1))]);
        }
        std::array<uint8_t, 512> doubled{};
        // The second copy saves wrapping: the largest index perlinNoise forms is 255 + 255 + 1 =
        // 511.
        for (size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, which hides the seams between
// cells.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The dot product of the offset with one of eight gradient directions.
float gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float smoothRandomNoise::perlinNoise(float x, float y) {
    const auto& p = permutation();
    // Masking repeats the pattern every 256 units and keeps negative cells valid: -1 becomes 255.
    const int xi = static_cast<int>(std::floor(x)) & 255, yi = static_cast<int>(std::floor(y)) & 255;
    const float xf = x - std::floor(x), yf = y - std::floor(y);
    const int aa = p[size_t(p[size_t(xi)] + yi)], ab = p[size_t(p[size_t(xi)] + yi + 1)];
    const int ba = p[size_t(p[size_t(xi + 1)] + yi)], bb = p[size_t(p[size_t(xi + 1)] + yi + 1)];
    const float u = fade(xf), v = fade(yf);
    const float bottom = mix(gradient(aa, xf, yf), gradient(ba, xf - 1, yf), u);
    const float top = mix(gradient(ab, xf, yf - 1), gradient(bb, xf - 1, yf - 1), u);
    // At whole coordinates the offsets to the near corner are zero, so the result is 0.5.
    return std::clamp((mix(bottom, top, v) + 1.0f) / 2.0f, 0.0f, 1.0f);
}

void smoothRandomNoise::reflect(Reflect<smoothRandomNoise>& r) {
    r.field("useForUi", &smoothRandomNoise::useForUi)
        .field("useScaleAlso", &smoothRandomNoise::useScaleAlso)
        .field("PerlinMultipler", &smoothRandomNoise::PerlinMultipler)
        .field("posMultipler", &smoothRandomNoise::posMultipler)
        .field("ScaleMultipler", &smoothRandomNoise::ScaleMultipler)
        .field("StartY", &smoothRandomNoise::StartY)
        .field("perlinVal", &smoothRandomNoise::perlinVal);
}

void smoothRandomNoise::Start() {
    auto* rect = useForUi ? dynamic_cast<RectTransform*>(&transform()) : nullptr;
    StartY = rect ? rect->anchoredPosition().y : transform().localPosition().y;
    startScale_ = transform().localScale();
}

void smoothRandomNoise::Update() {
    // x stays 0, so copies with the same PerlinMultipler move in unison.
    const float noise = perlinNoise(0.0f, Time::timeSinceLevelLoad() * PerlinMultipler);
    perlinVal = Extensions::Remap(noise, 0.0f, 1.0f, -1.0f, 1.0f, false) * 0.25f;
    // The multiplier scales the rest height too: StartY 10, perlinVal 0.25 and multiplier 2 give
    // 20.5.
    const float y = (StartY + perlinVal) * posMultipler;
    auto* rect = useForUi ? dynamic_cast<RectTransform*>(&transform()) : nullptr;
    if (rect) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
        if (useScaleAlso) {
            // perlinVal lies within ±0.25 here, so a linear remap gives 0.375 to 0.625, and the
            // field then holds the scale factor instead of the height offset.
            perlinVal = Extensions::Remap(perlinVal, -1.0f, 1.0f, 0.0f, 1.0f, false);
            transform().setLocalScale(startScale_ * perlinVal * ScaleMultipler);
        }
    } else {
        Vector3 p = transform().localPosition();
        p.y = y;
        transform().setLocalPosition(p);
    }
}

STUNTLINE_COMPONENT(smoothRandomNoise);
