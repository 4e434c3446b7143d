/*
 * Puts the application's data path before relative paths; empty and absolute ones pass unchanged,
 * as do all while no data path is set.
 */
#include "engine/assets/AssetPath.h"

#include "engine/core/Application.h"

std::string AssetPath::resolve(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    const std::string& root = Application::dataPath();
    return root.empty() ? path : root + "/" + path;
}

std::string AssetPath::prefab(const std::string& name) { return resolve("prefabs/" + name + ".yaml"); }
