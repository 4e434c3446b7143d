#pragma once
#include "engine/core/BuildProfile.h"

#include <string>

// Reads a build profile: `name:` and `scenes:`, a list of {name, path}; paths are relative to the assets folder.
class BuildProfileReader {
public:
    static bool read(const std::string& path, BuildProfile& out, std::string& error);
};
