/*
 * Registers the component alone; it overrides no lifecycle method and its reflect adds no fields.
 */
#include "game/framework/showRectPosition.h"

#include "engine/core/Reflect.h"

STUNTLINE_COMPONENT(showRectPosition);
