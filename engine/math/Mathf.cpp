/*
 * Stepping, angle and easing helpers built on the inline repeat, clamp01 and sign.
 */
#include "engine/math/Mathf.h"

float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// The shortest signed turn, in (-180, 180]: from 350 to 10, repeat(-340, 360) gives 20; from 10 to
// 350 it gives 340, which becomes -20.
float Mathf::deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float Mathf::pingPong(float t, float length) {
    const float r = repeat(t, length * 2.0f);
    return length - std::abs(r - length);
}

float Mathf::smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Mathf::approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-7f);
}
