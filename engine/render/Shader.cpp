/*
 * Keeps the global shader values by name, in one table for floats and one for vectors, so the same
 * name can hold both.
 */
#include "engine/render/Shader.h"

#include "engine/core/ClassState.h"

#include <map>

namespace {

struct GlobalValues {
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
GlobalValues& globals() {
    static GlobalValues values;
    return values;
}

const ClassState::Registrar reset{[] { globals() = {}; }};

}  // namespace

void Shader::setGlobalFloat(const std::string& name, float value) { globals().floats[name] = value; }

float Shader::getGlobalFloat(const std::string& name) {
    // Looks up without operator[], which would add an entry for each unknown name.
    const auto it = globals().floats.find(name);
    return it == globals().floats.end() ? 0.0f : it->second;
}

void Shader::setGlobalVector(const std::string& name, const Vector4& value) { globals().vectors[name] = value; }

Vector4 Shader::getGlobalVector(const std::string& name) {
    const auto it = globals().vectors.find(name);
    return it == globals().vectors.end() ? Vector4{0.0f} : it->second;
}
