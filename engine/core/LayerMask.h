#pragma once
#include <initializer_list>
#include <string>

// The 32 layers by name: the built-in ones and those the project defines.
class LayerMask {
public:
    static int nameToLayer(const std::string& name);  // -1 when no layer has that name
    static std::string layerToName(int layer);        // "" for an unnamed layer
    static void define(int layer, const std::string& name);
    static int getMask(std::initializer_list<std::string> names);
};
