/*
 * Emits the node below a one-line YAML comment and judges success by the stream's state after
 * writing.
 */
#include "tools/common/GeneratedFile.h"

#include <fstream>
#include <iostream>

bool GeneratedFile::write(const std::filesystem::path& path, const YAML::Node& node, const std::string& what,
                          const std::string& tool) {
    std::error_code ec;
    // With an error code this doesn't throw; a folder that could not be made shows up as a failed
    // stream below.
    std::filesystem::create_directories(path.parent_path(), ec);
    YAML::Emitter out;
    out << node;
    std::ofstream file(path);
    file << "# " << what << " (written by " << tool << "; edit the generator, not this file)\n" << out.c_str() << "\n";
    if (!file) {
        std::cerr << tool << ": cannot write " << path.string() << "\n";
        return false;
    }
    std::cout << path.string() << "\n";
    return true;
}
