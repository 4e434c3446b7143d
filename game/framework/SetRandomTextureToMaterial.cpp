/*
 * On each enable, puts one texture from the list into the material slot called TextureName.
 */
#include "game/framework/SetRandomTextureToMaterial.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/base/KivHelper.h"

void SetRandomTextureToMaterial::reflect(Reflect<SetRandomTextureToMaterial>& r) {
    r.field("render", &SetRandomTextureToMaterial::render)
        .field("TextureName", &SetRandomTextureToMaterial::TextureName)
        .field("Tex", &SetRandomTextureToMaterial::Tex);
}

void SetRandomTextureToMaterial::OnEnable() {
    // Without a renderer, a material or any texture to pick from, the slot keeps what it holds.
    // This also keeps an empty list away from the pick.
    if (!render || !render->material() || Tex.empty()) return;
    render->material()->setTexture(TextureName, KivHelper::GetOneFromArray(Tex));
}

STUNTLINE_COMPONENT(SetRandomTextureToMaterial);
