/*
 * Translates between 32 layer names and their indices or bit masks, over one shared table that a
 * registered reset puts back to the built-in names.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/ClassState.h"

#include <array>

namespace {

std::array<std::string, 32> builtInLayers() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& layers() {
    static std::array<std::string, 32> names = builtInLayers();
    return names;
}

const ClassState::Registrar reset{[] { layers() = builtInLayers(); }};

}  // namespace

int LayerMask::nameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name must not match one. Among duplicates the
    // lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && layers()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    return layer >= 0 && layer < 32 ? layers()[static_cast<size_t>(layer)] : "";
}

void LayerMask::define(int layer, const std::string& name) {
    // Slots 0 to 7 cannot be redefined; such a call is ignored.
    if (layer >= 8 && layer < 32) layers()[static_cast<size_t>(layer)] = name;
}

int LayerMask::getMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33.
    for (const auto& n : names)
        if (const int layer = nameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}
