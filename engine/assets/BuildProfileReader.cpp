#include "engine/assets/BuildProfileReader.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/YamlDocument.h"

bool BuildProfileReader::read(const std::string& path, BuildProfile& out, std::string& error) {
    Value root;
    if (!YamlDocument::readFile(path, root, error)) return false;
    const Value* name = root.find("name");
    const Value* scenes = root.find("scenes");
    if (!root.isMap() || !name || !scenes || !scenes->isList()) {
        error = path + ":" + std::to_string(root.line()) + ": a build profile needs a name and a list of scenes";
        return false;
    }
    BuildProfile profile;
    profile.name = name->text();
    for (const Value& entry : scenes->items()) {
        const Value* sceneName = entry.find("name");
        const Value* scenePath = entry.find("path");
        if (!sceneName || !scenePath || !sceneName->isScalar() || !scenePath->isScalar()) {
            error = path + ":" + std::to_string(entry.line()) + ": each scene needs a name and a path";
            return false;
        }
        profile.scenes.push_back({sceneName->text(), AssetPath::resolve(scenePath->text())});
    }
    out = std::move(profile);
    return true;
}
