/*
 * Records the main camera's field of view once at Start; without a main camera the field keeps its
 * reflected value.
 */
#include "game/framework/cullFixer.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

void cullFixer::reflect(Reflect<cullFixer>& r) { r.field("originalFieldOfView", &cullFixer::originalFieldOfView); }

void cullFixer::Start() {
    if (Camera* camera = Camera::main()) originalFieldOfView = camera->fieldOfView();
}

STUNTLINE_COMPONENT(cullFixer);
