/*
 * Keeps parsed documents by path, each with the write time and size of its file; an equal stamp
 * returns the shared tree, any difference parses the file again.
 */
#include "engine/assets/SceneDocuments.h"

#include "engine/assets/YamlDocument.h"

std::shared_ptr<const Value> SceneDocuments::get(const std::string& path, std::string& error) {
    Stamp stamp;
    // The stamp is taken before the read: a file rewritten in between is stored under its old
    // stamp and so read again next time.
    const bool stamped = stampOf(path, stamp);
    if (const auto it = documents_.find(path); stamped && it != documents_.end() && it->second.stamp == stamp)
        return it->second.root;
    auto root = std::make_shared<Value>();
    if (!YamlDocument::readFile(path, *root, error)) {
        documents_.erase(path);
        return nullptr;
    }
    if (stamped) documents_[path] = {stamp, root};
    return root;
}

bool SceneDocuments::stampOf(const std::string& path, Stamp& stamp) {
    std::error_code failed;
    stamp.written = std::filesystem::last_write_time(path, failed);
    if (failed) return false;
    stamp.size = std::filesystem::file_size(path, failed);
    return !failed;
}
