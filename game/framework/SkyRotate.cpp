/*
 * Feeds a growing angle to the sky material's _Rotation property and starts over past 360.
 */
#include "game/framework/SkyRotate.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

void SkyRotate::reflect(Reflect<SkyRotate>& r) {
    r.field("skyMaterial", &SkyRotate::skyMaterial)
        .field("Speed", &SkyRotate::Speed)
        .field("counter", &SkyRotate::counter);
}

void SkyRotate::Update() {
    // Written before the counter advances, so the first frame shows the starting angle.
    if (skyMaterial) skyMaterial->setFloat("_Rotation", counter);
    counter += Speed * Time::deltaTime();
    if (counter > 360.0f) counter = 0.0f;
}

STUNTLINE_COMPONENT(SkyRotate);
