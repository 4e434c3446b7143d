/*
 * Registers the component, whose class has no fields or behaviour.
 */
#include "game/framework/Scaler.h"

#include "engine/core/Reflect.h"

STUNTLINE_COMPONENT(Scaler);
