/*
 * Gives the level root marker its empty reflect, since it declares no fields.
 */
#include "game/menus/LevelObject.h"

#include "engine/core/Reflect.h"

void LevelObject::reflect(Reflect<LevelObject>&) {}

STUNTLINE_COMPONENT(LevelObject);
