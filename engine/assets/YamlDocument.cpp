#include "engine/assets/YamlDocument.h"

#include <yaml-cpp/yaml.h>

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
            for (const auto& entry : node) v.set(entry.first.as<std::string>(), convert(entry.second));
            break;
        default: break;
    }
    v.setLine(node.Mark().line + 1);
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
