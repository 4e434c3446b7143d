/*
 * Compares the easing functions with separately written closed forms, sampled at nine points of
 * each curve. families() holds the in, out and in-out forms, and allCurves() flattens them into a
 * list whose index equals the Ease value, so the tests find the expected curve by casting.
 * Reordering either list would pair a curve with the wrong enumerator. The last test covers
 * components that come out as not a number.
 */
#include "game/base/Equations.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

namespace {

using Curve = std::function<double(double)>;
constexpr double pi = std::numbers::pi;

// The textbook forms of the curves on [0, 1], written apart from the code under test.
double bounceOut(double x) {
    // n is d squared, so each arc equals (d * x - k) squared plus an offset, and neighbouring arcs
    // meet at 1. For x = 0.5 the second arc applies: (1.375 - 1.5) squared is 0.015625, plus 0.75
    // gives 0.765625.
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

// The out-in form has no member here because allCurves() derives it from in and out.
struct Family {
    const char* name;
    Curve in, out, inOut;
};

// The out form is the in form turned about the centre: for n = 2 and x = 0.25, in gives 0.0625 and
// out gives 1 - 0.5625 = 0.4375.
Curve power(int n, bool out) {
    return [n, out](double x) { return out ? 1 - std::pow(1 - x, n) : std::pow(x, n); };
}
Curve powerInOut(int n) {
    return [n](double x) { return x < 0.5 ? std::pow(2, n - 1) * std::pow(x, n) : 1 - std::pow(-2 * x + 2, n) / 2; };
}

std::vector<Family> families() {
    // c3 - c1 is 1, which makes the Back curve end at 1. With c4 the elastic wave repeats every 3
    // / 10 = 0.3 of x, and with c5 every 4.5 / 20 = 0.225.
    const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * pi / 3, c5 = 2 * pi / 4.5;
    return {
        {"Quad", power(2, false), power(2, true), powerInOut(2)},
        {"Cubic", power(3, false), power(3, true), powerInOut(3)},
        {"Quart", power(4, false), power(4, true), powerInOut(4)},
        {"Quint", power(5, false), power(5, true), powerInOut(5)},
        {"Sine", [](double x) { return 1 - std::cos(x * pi / 2); }, [](double x) { return std::sin(x * pi / 2); },
         [](double x) { return -(std::cos(pi * x) - 1) / 2; }},
        {"Expo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); },
         [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); },
         [](double x) {
             // The ends need their own case: at x = 0 the formula gives 2^-10 / 2, about 0.0005,
             // which the test's change of -3 scales beyond its tolerance of 2e-4.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
         }},
        {"Circ", [](double x) { return 1 - std::sqrt(1 - x * x); },
         [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); },
         [](double x) {
             return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
         }},
        {"Elastic",
         [=](double x) { return x == 0 || x == 1 ? x : -std::pow(2, 10 * x - 10) * std::sin((10 * x - 10.75) * c4); },
         [=](double x) { return x == 0 || x == 1 ? x : std::pow(2, -10 * x) * std::sin((10 * x - 0.75) * c4) + 1; },
         [=](double x) {
             if (x == 0 || x == 1) return x;
             const double wave = std::sin((20 * x - 11.125) * c5);
             return x < 0.5 ? -(std::pow(2, 20 * x - 10) * wave) / 2 : std::pow(2, -20 * x + 10) * wave / 2 + 1;
         }},
        {"Back", [=](double x) { return c3 * x * x * x - c1 * x * x; },
         [=](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); },
         [=](double x) {
             return x < 0.5 ? std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2) / 2
                            : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (2 * x - 2) + c2) + 2) / 2;
         }},
        {"Bounce", [](double x) { return 1 - bounceOut(1 - x); }, bounceOut,
         [](double x) { return x < 0.5 ? (1 - bounceOut(1 - 2 * x)) / 2 : (1 + bounceOut(2 * x - 1)) / 2; }},
    };
}

// Ease value → its closed form, in the order of the enumeration.
std::vector<std::pair<std::string, Curve>> allCurves() {
    // Linear takes index 0 and each family the next four, so family k, counted from 0, starts at 1
    // + 4k; Bounce is k = 9 and starts at 37.
    std::vector<std::pair<std::string, Curve>> curves{{"Linear", [](double x) { return x; }}};
    for (const Family& f : families()) {
        const Curve in = f.in, out = f.out;
        curves.push_back({std::string("EaseIn") + f.name, in});
        curves.push_back({std::string("EaseOut") + f.name, out});
        curves.push_back({std::string("EaseInOut") + f.name, f.inOut});
        // Runs out at double speed over the lower half, then in over the upper. Quad at x = 0.25
        // gives out(0.5) / 2 = 0.375.
        curves.push_back({std::string("EaseOutIn") + f.name,
                          [in, out](double x) { return x < 0.5 ? out(2 * x) / 2 : 0.5 + in(2 * x - 1) / 2; }});
    }
    return curves;
}

}  // namespace

TEST(Equations, EveryCurveFollowsItsClosedFormScaledToBeginChangeAndDuration) {
    const auto curves = allCurves();
    // Stops the test on a mismatch, since the loop below indexes curves by every Ease value.
    ASSERT_EQ(curves.size(), size_t(EaseCount));
    // A non-zero begin, a negative change and a duration other than 1 expose swapped or ignored
    // arguments. Linear at x = 0.5 must give 2 - 1.5 = 0.5.
    const float b = 2.0f, c = -3.0f, d = 1.5f;
    for (int i = 0; i < EaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        for (double x : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
            const double expected = b + c * curves[size_t(i)].second(x);
            EXPECT_NEAR(Equations::ChangeFloat(float(x * d), b, c, d, ease), expected, 2e-4)
                << curves[size_t(i)].first << " at " << x;
        }
    }
}

TEST(Equations, EnumerationNamesMatchTheirValues) {
    const auto curves = allCurves();
    for (const auto& [name, ease] : EnumNames<Ease>::all()) EXPECT_EQ(name, curves[size_t(ease)].first);
    EXPECT_EQ(int(Ease::EaseInQuad), 1);
    EXPECT_EQ(int(Ease::EaseOutInQuad), 4);
    EXPECT_EQ(int(Ease::EaseInBounce), 37);
    EXPECT_EQ(int(Ease::EaseOutInBounce), 40);
}

TEST(Equations, ANotANumberComponentReadsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < EaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(Equations::ChangeVector(nan, {1, 2, 3}, {4, 5, 6}, 1.0f, ease), Vector3(0.0f)) << i;
        EXPECT_EQ(Equations::ChangeFloat(0.5f, 1.0f, nan, 1.0f, ease), 0.0f) << i;
    }
    // Zero duration: 0/0 on the linear curve, so every component is 0 rather than the begin value.
    EXPECT_EQ(Equations::ChangeVector(0.0f, {1, 2, 3}, {4, 5, 6}, 0.0f, Ease::Linear), Vector3(0.0f));
    // The second vector is the change, not the end value: 1 + 4 * 0.5 = 3, 0 + 5 * 0.5 = 2.5 and 3
    // + 0 = 3.
    EXPECT_EQ(Equations::ChangeVector(0.5f, {1, 0, 3}, {4, 5, 0}, 1.0f, Ease::Linear), Vector3(3.0f, 2.5f, 3.0f));
}
