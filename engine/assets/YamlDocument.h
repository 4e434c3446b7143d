#pragma once
#include "engine/core/Value.h"

#include <string>

// Reads a YAML file or text into a Value tree with source lines; false with "file:line: message" on a syntax error.
class YamlDocument {
public:
    static bool readFile(const std::string& path, Value& out, std::string& error);
    static bool readText(const std::string& text, const std::string& name, Value& out, std::string& error);
};
