/*
 * Steps without a delta-time factor, so speed follows the frame rate: 60 frames a second move it
 * 60 units.
 */
#include "game/framework/mivngscript.h"

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

void mivngscript::reflect(Reflect<mivngscript>&) {}

void mivngscript::Update() { transform().translate({0.0f, 0.0f, 1.0f}); }

STUNTLINE_COMPONENT(mivngscript);
