/*
 * Expands the curve list into pairs of name and value.
 */
#include "game/base/Ease.h"

std::vector<std::pair<std::string_view, Ease>> EnumNames<Ease>::all() {
#define STUNTLINE_EASE_NAME(curve) {#curve, Ease::curve},
    return {STUNTLINE_EASES(STUNTLINE_EASE_NAME)};
#undef STUNTLINE_EASE_NAME
}
