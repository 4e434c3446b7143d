/*
 * Maps a value proportionally between ranges: 5 in 0 to 10 becomes 50 in 0 to 100.
 */
#include "game/base/Extensions.h"

float Extensions::Remap(float value, float from1, float to1, float from2, float to2, bool isClamped) {
    if (isClamped) {
        if (value < from1)
            value = from1;
        else if (value > to1)
            value = to1;
    }
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
