#pragma once
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>

// Writes one generated YAML file under a header that names what it holds and the tool that wrote it, and
// prints its path; on failure says so on stderr and returns false.
class GeneratedFile {
public:
    static bool write(const std::filesystem::path& path, const YAML::Node& node, const std::string& what,
                      const std::string& tool);
};
