#pragma once
#include <string>
#include <vector>

// The scenes of a build, by index: name and the file each is read from; and the project's own layer names.
struct BuildProfile {
    struct Entry {
        std::string name;
        std::string path;
    };
    struct Layer {
        int index;  // 8 to 31; the lower ones are built in
        std::string name;
    };
    std::string name;
    std::vector<Entry> scenes;
    std::vector<Layer> layers = {};

    int indexOf(const std::string& sceneName) const {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].name == sceneName) return static_cast<int>(i);
        return -1;
    }
};
