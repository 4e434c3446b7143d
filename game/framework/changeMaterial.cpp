/*
 * Sets the main texture's offset each frame from the clock, and skips the frame when there is no
 * renderer or material.
 */
#include "game/framework/changeMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void changeMaterial::reflect(Reflect<changeMaterial>& r) { r.field("scrollSpeed", &changeMaterial::scrollSpeed); }

void changeMaterial::Update() {
    auto* renderer = getComponent<Renderer>();
    if (!renderer || !renderer->material()) return;
    // Computed from absolute time rather than added up: at 3 s and speed 2 the offset is -6.
    renderer->material()->setTextureOffset("_MainTex", {-Time::time() * scrollSpeed, 0.0f});
}

STUNTLINE_COMPONENT(changeMaterial);
