#include "engine/assets/YamlDocument.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

Value convert(const YAML::Node& node) {
    Value v;
    switch (node.Type()) {
        case YAML::NodeType::Scalar: v = Value(node.Scalar()); break;
        case YAML::NodeType::Sequence:
            v = Value::list();
            for (const auto& item : node) v.push(convert(item));
            break;
        case YAML::NodeType::Map:
            v = Value::map();
            for (const auto& entry : node) {
                const std::string key = entry.first.as<std::string>();
                // A second value for a key would silently win over the first.
                if (v.find(key)) throw YAML::ParserException(entry.first.Mark(), "duplicate key '" + key + "'");
                v.set(key, convert(entry.second));
            }
            break;
        default: break;
    }
    // An empty document has no position of its own: it is reported at its first line.
    v.setLine(std::max(1, node.Mark().line + 1));
    return v;
}

}  // namespace

bool YamlDocument::readText(const std::string& text, const std::string& name, Value& out, std::string& error) {
    try {
        out = convert(YAML::Load(text));
        return true;
    } catch (const YAML::Exception& e) {
        error = name + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
        return false;
    }
}

bool YamlDocument::readFile(const std::string& path, Value& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return readText(text.str(), path, out, error);
}
