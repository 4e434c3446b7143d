/*
 * Picks a random horizontal heading in Start, replacing any dir from data, and moves the object
 * along it on each fixed step.
 */
#include "game/framework/Random_movement.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

void Random_movement::reflect(Reflect<Random_movement>& r) { r.field("dir", &Random_movement::dir); }

void Random_movement::Start() {
    dir = Rotation::angleAxis(Random::range(0.0f, 360.0f), Vectors::up) * Vectors::forward;
}

// The heading has length 1, so a step covers 0.05 units.
void Random_movement::FixedUpdate() { transform().translate(dir / 20.0f); }

STUNTLINE_COMPONENT(Random_movement);
