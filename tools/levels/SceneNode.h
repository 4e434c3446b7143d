#pragma once
#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>

// One object entry of a scene or prefab file, built step by step: its keys, its components and its
// children, in the order the scene reader expects them.
class SceneNode {
public:
    explicit SceneNode(const std::string& name);
    // An instance of a prefab, renamed.
    static SceneNode instance(const std::string& prefab, const std::string& name);

    SceneNode& tag(const std::string& tag);
    SceneNode& active(bool active);
    SceneNode& at(float x, float y, float z);
    SceneNode& rotated(float x, float y, float z);
    SceneNode& scaled(float x, float y, float z);
    SceneNode& add(const YAML::Node& component);
    SceneNode& child(const SceneNode& child);
    // A primitive mesh in one colour.
    SceneNode& looks(const std::string& primitive, std::initializer_list<float> rgb);

    // A child of that size showing a primitive in one colour, for objects whose collider sets their size.
    SceneNode& shows(const std::string& primitive, std::initializer_list<float> size, std::initializer_list<float> rgb,
                     const std::string& name = "Mesh");

    const YAML::Node& node() const { return node_; }

    static YAML::Node component(const std::string& type);
    static YAML::Node list(std::initializer_list<float> values);
    static YAML::Node prefab(const std::string& name);
    // Numbers as short decimal text, so the files stay readable and stable.
    static std::string number(float value);

private:
    YAML::Node node_;
};
