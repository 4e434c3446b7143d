#pragma once
#include <string>
#include <vector>

class GameObject;

// A loaded (or loading) scene. Its objects are the roots that name it, in creation order.
class Scene {
public:
    Scene(int handle, std::string name, std::string path, int buildIndex)
        : handle_(handle), name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootObjects() const;

private:
    friend class Scenes;
    int handle_;
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool loaded_ = false;
};
