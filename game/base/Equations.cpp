/*
 * Computes eased values for tweens, with one function per curve. ChangeVector eases each axis
 * through ChangeFloat, which picks the function with of and filters the result. Most out-in curves
 * are built by outIn from their family's out and in functions, and the power families are
 * generated by one macro. Nothing here clamps t, so callers keep it between 0 and d.
 */
#include "game/base/Equations.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;

// Every out-in curve is the out half over the first half of the change, then the in half.
float outIn(Equations::Function out, Equations::Function in, float t, float b, float c, float d) {
    // Each half gets the full duration but half the change, so its time runs at double speed: with
    // d = 2, t = 0.5 asks the out curve for time 1, its middle.
    if (t < d / 2) return out(t * 2, b, c / 2, d);
    return in(t * 2 - d, b + c / 2, c / 2, d);
}

// Power curves: the in curve is x^n, the out curve its mirror, in-out the two halves joined.
float powerIn(float x, int n) { return std::pow(x, static_cast<float>(n)); }
// At x = 0.5 and n = 2 this gives 1 - 0.25 = 0.75, where the in curve gives 0.25.
float powerOut(float x, int n) { return 1 - std::pow(1 - x, static_cast<float>(n)); }
float powerInOut(float x, int n) {
    // Both branches give 0.5 at x = 0.5, so the halves join without a jump.
    if (x < 0.5f) return std::pow(2 * x, static_cast<float>(n)) / 2;
    return 1 - std::pow(2 - 2 * x, static_cast<float>(n)) / 2;
}

float elasticIn(float t, float b, float c, float d, float period) {
    // A quarter-period shift makes the sine -1 at x = 0, so the curve lands exactly on b + c
    // there.
    const float s = period / 4;
    const float x = t / d - 1;
    return -(c * std::pow(2.0f, 10 * x) * std::sin((x * d - s) * (2 * pi) / period)) + b;
}

float elasticOut(float t, float b, float c, float d, float period) {
    // The same shift makes the sine -1 at the start, which cancels the + c and leaves b.
    const float s = period / 4;
    const float x = t / d;
    return c * std::pow(2.0f, -10 * x) * std::sin((x * d - s) * (2 * pi) / period) + c + b;
}

}  // namespace

float Equations::Linear(float t, float b, float c, float d) { return c * t / d + b; }

// The four power curves of one degree.
#define STUNTLINE_POWER_CURVES(family, degree)                                                                       \
    float Equations::EaseIn##family(float t, float b, float c, float d) { return c * powerIn(t / d, degree) + b; }   \
    float Equations::EaseOut##family(float t, float b, float c, float d) { return c * powerOut(t / d, degree) + b; } \
    float Equations::EaseInOut##family(float t, float b, float c, float d) {                                         \
        return c * powerInOut(t / d, degree) + b;                                                                    \
    }                                                                                                                \
    float Equations::EaseOutIn##family(float t, float b, float c, float d) {                                         \
        return outIn(EaseOut##family, EaseIn##family, t, b, c, d);                                                   \
    }
// The degree sets how sharply a family bends: halfway through, EaseInQuad has covered 1/4 of the
// change and EaseInQuint 1/32.
STUNTLINE_POWER_CURVES(Quad, 2)
STUNTLINE_POWER_CURVES(Cubic, 3)
STUNTLINE_POWER_CURVES(Quart, 4)
STUNTLINE_POWER_CURVES(Quint, 5)
#undef STUNTLINE_POWER_CURVES

float Equations::EaseInSine(float t, float b, float c, float d) { return -c * std::cos(t / d * (pi / 2)) + c + b; }
float Equations::EaseOutSine(float t, float b, float c, float d) { return c * std::sin(t / d * (pi / 2)) + b; }
// The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and the product from 0 to c.
float Equations::EaseInOutSine(float t, float b, float c, float d) { return -c / 2 * (std::cos(pi * t / d) - 1) + b; }
float Equations::EaseOutInSine(float t, float b, float c, float d) {
    return outIn(EaseOutSine, EaseInSine, t, b, c, d);
}

// The exponential curves are pinned to their ends, which 2^(±10) only approaches.
float Equations::EaseInExpo(float t, float b, float c, float d) {
    // Without the test the curve would start at b + c / 1024. The end needs none, since 2^0 is
    // exactly 1.
    return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}
float Equations::EaseOutExpo(float t, float b, float c, float d) {
    return t == d ? b + c : c * (1 - std::pow(2.0f, -10 * t / d)) + b;
}
float Equations::EaseInOutExpo(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // x runs from 0 to 2, and both branches give c / 2 at x = 1.
    const float x = t / (d / 2);
    if (x < 1) return c / 2 * std::pow(2.0f, 10 * (x - 1)) + b;
    return c / 2 * (2 - std::pow(2.0f, -10 * (x - 1))) + b;
}
float Equations::EaseOutInExpo(float t, float b, float c, float d) {
    return outIn(EaseOutExpo, EaseInExpo, t, b, c, d);
}

float Equations::EaseInCirc(float t, float b, float c, float d) {
    // Past the duration x exceeds 1, the root's argument turns negative and the result is NaN.
    const float x = t / d;
    return -c * (std::sqrt(1 - x * x) - 1) + b;
}
float Equations::EaseOutCirc(float t, float b, float c, float d) {
    const float x = t / d - 1;
    return c * std::sqrt(1 - x * x) + b;
}
float Equations::EaseInOutCirc(float t, float b, float c, float d) {
    float x = t / (d / 2);
    if (x < 1) return -c / 2 * (std::sqrt(1 - x * x) - 1) + b;
    // Moves the second half's x from 1..2 to -1..0, so the root climbs from 0 to 1.
    x -= 2;
    return c / 2 * (std::sqrt(1 - x * x) + 1) + b;
}
float Equations::EaseOutInCirc(float t, float b, float c, float d) {
    return outIn(EaseOutCirc, EaseInCirc, t, b, c, d);
}

float Equations::EaseInElastic(float t, float b, float c, float d) {
    // The wave is not zero at x = -1, so the formula alone would miss b slightly.
    if (t == 0) return b;
    if (t == d) return b + c;
    return elasticIn(t, b, c, d, d * 0.3f);
}
float Equations::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    return elasticOut(t, b, c, d, d * 0.3f);
}
float Equations::EaseInOutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // x covers -1 to 1 here, twice the span of the single curves, and the period is longer by
    // half. At x = 0 the wave is -1 and both branches give c / 2.
    const float period = d * (0.3f * 1.5f);
    const float s = period / 4;
    const float x = t / (d / 2) - 1;
    const float wave = std::sin((x * d - s) * (2 * pi) / period);
    if (x < 0) return -0.5f * (c * std::pow(2.0f, 10 * x) * wave) + b;
    return c * std::pow(2.0f, -10 * x) * wave * 0.5f + c + b;
}
float Equations::EaseOutInElastic(float t, float b, float c, float d) {
    return outIn(EaseOutElastic, EaseInElastic, t, b, c, d);
}

float Equations::EaseInBack(float t, float b, float c, float d) {
    const float x = t / d;
    // With this overshoot the curve first dips about 10% of c below b, at roughly x = 0.42.
    const float s = backOvershoot;
    return c * x * x * ((s + 1) * x - s) + b;
}
float Equations::EaseOutBack(float t, float b, float c, float d) {
    const float x = t / d - 1;
    const float s = backOvershoot;
    return c * (x * x * ((s + 1) * x + s) + 1) + b;
}
float Equations::EaseInOutBack(float t, float b, float c, float d) {
    // Each half is scaled by c / 2, so the larger factor is needed to keep the overshoot near 10%
    // of the whole change.
    const float s = backOvershoot * 1.525f;
    float x = t / (d / 2);
    if (x < 1) return c / 2 * (x * x * ((s + 1) * x - s)) + b;
    x -= 2;
    return c / 2 * (x * x * ((s + 1) * x + s) + 2) + b;
}
float Equations::EaseOutInBack(float t, float b, float c, float d) {
    return outIn(EaseOutBack, EaseInBack, t, b, c, d);
}

float Equations::EaseOutBounce(float t, float b, float c, float d) {
    // Four parabolic hops, each lower than the last, ending on 1.
    float x = t / d;
    // 7.5625 is 2.75 squared, so the first hop reaches exactly 1 at x = 1 / 2.75.
    if (x < 1 / 2.75f) return c * (7.5625f * x * x) + b;
    if (x < 2 / 2.75f) {
        // Centres x on the hop's lowest point, 0.75. At either edge x is 0.5 / 2.75 away, which
        // adds 0.25 and brings the hop back to 1.
        x -= 1.5f / 2.75f;
        return c * (7.5625f * x * x + 0.75f) + b;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return c * (7.5625f * x * x + 0.9375f) + b;
    }
    x -= 2.625f / 2.75f;
    return c * (7.5625f * x * x + 0.984375f) + b;
}
// The out bounce played backwards: it is taken from a begin value of 0 at the time remaining, and
// b is added once at the end.
float Equations::EaseInBounce(float t, float b, float c, float d) { return c - EaseOutBounce(d - t, 0, c, d) + b; }
float Equations::EaseInOutBounce(float t, float b, float c, float d) {
    if (t < d / 2) return EaseInBounce(t * 2, 0, c, d) * 0.5f + b;
    return EaseOutBounce(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}
float Equations::EaseOutInBounce(float t, float b, float c, float d) {
    return outIn(EaseOutBounce, EaseInBounce, t, b, c, d);
}

Equations::Function Equations::of(Ease ease) {
    // The table and the enumeration come from the same list, so a curve's value is its index here.
    static const std::array<Function, EaseCount> table{
#define STUNTLINE_EASE_FUNCTION(curve) &Equations::curve,
        STUNTLINE_EASES(STUNTLINE_EASE_FUNCTION)
#undef STUNTLINE_EASE_FUNCTION
    };
    const auto index = static_cast<size_t>(ease);
    // A negative value turns into a huge index in the cast, so it falls back to Linear like any
    // other value out of range.
    return index < table.size() ? table[index] : Linear;
}

float Equations::ChangeFloat(float t, float b, float c, float d, Ease ease) {
    const float value = of(ease)(t, b, c, d);
    // With t and d both 0, Linear divides 0 by 0; the NaN must not reach a transform or a colour.
    return std::isnan(value) ? 0.0f : value;
}

// c is the change on each axis, not the target: to go from 2 to 5, pass b = 2 and c = 3.
Vector3 Equations::ChangeVector(float t, const Vector3& b, const Vector3& c, float d, Ease ease) {
    return {ChangeFloat(t, b.x, c.x, d, ease), ChangeFloat(t, b.y, c.y, d, ease), ChangeFloat(t, b.z, c.z, d, ease)};
}
