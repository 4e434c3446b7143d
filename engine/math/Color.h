/*
 * A plain colour value with named constants usable at compile time and equality that compares each
 * component exactly.
 */
#pragma once

// Linear RGBA colour with components in [0, 1].
struct Color {
    // A default-constructed colour equals black(), opaque, and not clear().
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }

    friend bool operator==(const Color&, const Color&) = default;
};
