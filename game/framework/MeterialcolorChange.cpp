/*
 * Writes a randomly drawn colour into the _TintColor property of each listed material, once, in
 * Start. The draws are independent, so two materials can get the same colour.
 */
#include "game/framework/MeterialcolorChange.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

void MeterialcolorChange::reflect(Reflect<MeterialcolorChange>& r) {
    r.field("materials", &MeterialcolorChange::materials).field("Colors", &MeterialcolorChange::Colors);
}

void MeterialcolorChange::Start() {
    if (Colors.empty()) return;
    // The draw stops short of the last colour of the list.
    const int drawable = static_cast<int>(Colors.size()) - 1;
    for (const std::shared_ptr<Material>& material : materials) {
        if (!material) continue;
        // With a single colour drawable is 0, which leaves no range to draw from, so index 0 is
        // taken directly.
        const int index = drawable > 0 ? Random::range(0, drawable) : 0;
        material->setColor("_TintColor", Colors[static_cast<size_t>(index)]);
    }
}

STUNTLINE_COMPONENT(MeterialcolorChange);
