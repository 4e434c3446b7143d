/*
 * Stateless float helpers for clamping, interpolation, wrapping and rounding; the short ones are
 * inline and the rest build on them.
 */
#pragma once
#include <algorithm>
#include <cmath>

// Scalar helpers with the component engine's names and edge behaviour.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // As std::clamp requires, lo must not be greater than hi.
    static float clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends would divide by zero, so they give 0 whatever v is.
    static float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
    static float moveTowards(float current, float target, float maxDelta);
    static float lerpAngle(float a, float b, float t);
    static float deltaAngle(float current, float target);
    // floor rounds down for negative t too, so repeat(-30, 360) is -30 + 360 = 330; the clamp
    // catches rounding that lands just outside the range.
    static float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float pingPong(float t, float length);
    static float smoothStep(float from, float to, float t);
    // Zero counts as positive, so the result is never 0.
    static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Rounds halves to the even neighbour, as the engine the game was written for does.
    static float round(float v) { return std::nearbyint(v); }
    static int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static bool approximately(float a, float b);
};
