/*
 * Turns a YAML build profile into a BuildProfile, stopping at the first problem with a message
 * that gives file and line. Scenes and layers are gathered in a local profile, which is moved to
 * the caller only once everything has passed, so a failed read leaves `out` as it was. Scene paths
 * are resolved on the way in.
 */
#include "engine/assets/BuildProfileReader.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/YamlDocument.h"

namespace {

constexpr int firstProjectLayer = 8;
constexpr int layerCount = 32;

bool readLayers(const std::string& path, const Value& layers, BuildProfile& profile, std::string& error) {
    if (!layers.isMap()) {
        error = path + ":" + std::to_string(layers.line()) + ": layers maps layer numbers to names";
        return false;
    }
    for (const auto& [key, name] : layers.entries()) {
        // Map keys are plain text, so the key is wrapped in a Value to be read as a number: "8"
        // and "31" pass, "7", "32" and "water" do not. The key has no line of its own, so the
        // error gives the line of the name.
        const std::optional<long long> index = Value(key).asInteger();
        if (!index || *index < firstProjectLayer || *index >= layerCount || !name.isScalar() || name.text().empty()) {
            error = path + ":" + std::to_string(name.line()) + ": layer '" + key +
                    "' must be a number from 8 to 31 with a name";
            return false;
        }
        profile.layers.push_back({static_cast<int>(*index), name.text()});
    }
    return true;
}

}  // namespace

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
    // A profile may leave layers out, but a layers key that is present must be valid.
    if (const Value* layers = root.find("layers"); layers && !readLayers(path, *layers, profile, error)) return false;
    out = std::move(profile);
    return true;
}
