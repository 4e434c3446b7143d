/*
 * Hands out prefab templates by name, reading a file on first use and keeping the result; a failed
 * read is not kept, so the next load tries again.
 */
#include "engine/assets/PrefabLibrary.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/GameObject.h"

GameObject* PrefabLibrary::load(const std::string& name, std::string& error) {
    if (const auto it = templates_.find(name); it != templates_.end() && it->second) return it->second.get();
    if (reading_.count(name)) {
        error = "prefab '" + name + "' contains itself";
        return nullptr;
    }
    // Reading a prefab can come back here for the prefabs it uses. The name stays marked until its
    // read ends, so a cycle gives an error instead of endless recursion.
    reading_.insert(name);
    GameObject* made = SceneReader::readPrefab(AssetPath::prefab(name), error);
    reading_.erase(name);
    if (made) templates_[name] = made;
    return made;
}
