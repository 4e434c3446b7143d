#pragma once
#include <string>
#include <vector>

// The scenes of a build, by index: name and the file each is read from.
struct BuildProfile {
    struct Entry {
        std::string name;
        std::string path;
    };
    std::string name;
    std::vector<Entry> scenes;

    int indexOf(const std::string& sceneName) const {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].name == sceneName) return static_cast<int>(i);
        return -1;
    }
};
