/*
 * Offers one linear blend that can run past its ends: from 10 to 20 at 1.5 gives 25.
 */
#include "game/framework/lerping.h"

#include "engine/core/Reflect.h"

void lerping::reflect(Reflect<lerping>&) {}

float lerping::ULerp(float from, float to, float value) const { return to * value + (1.0f - value) * from; }

STUNTLINE_COMPONENT(lerping);
