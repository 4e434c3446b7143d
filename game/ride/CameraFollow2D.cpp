/*
 * Copies the target's x and y to this object's own transform on each Update, keeping its z, and
 * stays put while there is no target.
 */
#include "game/ride/CameraFollow2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void CameraFollow2D::reflect(Reflect<CameraFollow2D>& r) {
    r.field("target", &CameraFollow2D::target).field("cam", &CameraFollow2D::cam);
}

void CameraFollow2D::Start() { cam = &transform(); }

void CameraFollow2D::Update() {
    if (!target || !cam) return;
    const Vector3 at = target->position();
    cam->setPosition({at.x, at.y, cam->position().z});
}

STUNTLINE_COMPONENT(CameraFollow2D);
