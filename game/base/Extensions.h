#pragma once

// Shared mapping helpers.
class Extensions {
public:
    // (value − from1) / (to1 − from1) × (to2 − from2) + from2; with isClamped, value is first held to
    // from1 from below, then to to1 from above, in that order.
    static float Remap(float value, float from1, float to1, float from2, float to2, bool isClamped = false);
};
