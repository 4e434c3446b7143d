/*
 * Picks one entry of the reflected material list when the component starts and puts it on the
 * renderer of the same object.
 */
#include "game/framework/MaterialRandomChanger.h"

#include "engine/core/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/base/KivHelper.h"

void MaterialRandomChanger::reflect(Reflect<MaterialRandomChanger>& r) {
    r.field("materials", &MaterialRandomChanger::materials);
}

void MaterialRandomChanger::Start() {
    auto* renderer = getComponent<Renderer>();
    // An empty list must not reach the pick; the renderer then keeps the material it has.
    if (!renderer || materials.empty()) return;
    renderer->setMaterial(KivHelper::GetOneFromArray(materials));
}

STUNTLINE_COMPONENT(MaterialRandomChanger);
