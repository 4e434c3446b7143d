#pragma once
#include "engine/math/Vector.h"
#include "game/base/Ease.h"

// The easing equations: f(t, b, c, d) with t the time elapsed, b the begin value, c the change and
// d the duration, so f(0) = b and f(d) = b + c.
class Equations {
public:
    using Function = float (*)(float t, float b, float c, float d);

    static Function of(Ease ease);

    // Each component eased on its own; a component that comes out NaN (a zero duration) reads 0.
    static Vector3 ChangeVector(float t, const Vector3& b, const Vector3& c, float d, Ease ease);
    static float ChangeFloat(float t, float b, float c, float d, Ease ease);

    // One equation per curve of STUNTLINE_EASES, named after it.
#define STUNTLINE_EASE_EQUATION(curve) static float curve(float t, float b, float c, float d);
    STUNTLINE_EASES(STUNTLINE_EASE_EQUATION)
#undef STUNTLINE_EASE_EQUATION
};
