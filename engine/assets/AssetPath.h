#pragma once
#include <string>

// Paths of shipped assets: absolute paths stay, others are taken from the assets folder.
class AssetPath {
public:
    static std::string resolve(const std::string& path);
    static std::string prefab(const std::string& name);
};
