#pragma once
#include "engine/core/Value.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

// Scene files kept in memory as parsed documents, so loading a level again (a restart, a retry) builds it
// without parsing its YAML again. A file changed on disk since it was read is read anew.
class SceneDocuments {
public:
    // The document of `path`; null with "file:line: message" in `error` when it cannot be read.
    std::shared_ptr<const Value> get(const std::string& path, std::string& error);

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Document {
        Stamp stamp;
        std::shared_ptr<const Value> root;
    };
    static bool stampOf(const std::string& path, Stamp& stamp);

    std::map<std::string, Document> documents_;
};
