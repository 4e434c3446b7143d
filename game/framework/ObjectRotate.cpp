/*
 * Rotates the object each frame by speedVector scaled with the frame time, so the rate does not
 * depend on the frame rate.
 */
#include "game/framework/ObjectRotate.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ObjectRotate::reflect(Reflect<ObjectRotate>& r) {
    r.field("speedVector", &ObjectRotate::speedVector).field("space", &ObjectRotate::space);
}

void ObjectRotate::Update() { transform().rotate(speedVector * Time::deltaTime(), space == Space::World); }

STUNTLINE_COMPONENT(ObjectRotate);
