#pragma once
#include "engine/core/EnumNames.h"

// Every easing curve a tween can use, once, in the order their values are stored in scenes. The enumeration,
// the names scene files use, the equations and their count are all made from this list.
// clang-format off
#define STUNTLINE_EASES(X) \
    X(Linear) \
    X(EaseInQuad) X(EaseOutQuad) X(EaseInOutQuad) X(EaseOutInQuad) \
    X(EaseInCubic) X(EaseOutCubic) X(EaseInOutCubic) X(EaseOutInCubic) \
    X(EaseInQuart) X(EaseOutQuart) X(EaseInOutQuart) X(EaseOutInQuart) \
    X(EaseInQuint) X(EaseOutQuint) X(EaseInOutQuint) X(EaseOutInQuint) \
    X(EaseInSine) X(EaseOutSine) X(EaseInOutSine) X(EaseOutInSine) \
    X(EaseInExpo) X(EaseOutExpo) X(EaseInOutExpo) X(EaseOutInExpo) \
    X(EaseInCirc) X(EaseOutCirc) X(EaseInOutCirc) X(EaseOutInCirc) \
    X(EaseInElastic) X(EaseOutElastic) X(EaseInOutElastic) X(EaseOutInElastic) \
    X(EaseInBack) X(EaseOutBack) X(EaseInOutBack) X(EaseOutInBack) \
    X(EaseInBounce) X(EaseOutBounce) X(EaseInOutBounce) X(EaseOutInBounce)
// clang-format on

enum class Ease {
#define STUNTLINE_EASE_VALUE(curve) curve,
    STUNTLINE_EASES(STUNTLINE_EASE_VALUE)
#undef STUNTLINE_EASE_VALUE
};

#define STUNTLINE_EASE_ONE(curve) +1
inline constexpr int EaseCount = 0 STUNTLINE_EASES(STUNTLINE_EASE_ONE);
#undef STUNTLINE_EASE_ONE

template <>
struct EnumNames<Ease> {
    static std::vector<std::pair<std::string_view, Ease>> all();
};
