#pragma once
#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>

// One object entry of a scene or prefab file, built step by step in the order the scene reader expects:
// keys, components, children. The content generators share it.
class SceneNode {
public:
    explicit SceneNode(const std::string& name);
    // An instance of a prefab, renamed.
    static SceneNode instance(const std::string& prefab, const std::string& name);

    SceneNode& tag(const std::string& tag);
    SceneNode& layer(const std::string& layer);
    SceneNode& active(bool active);
    SceneNode& at(float x, float y, float z = 0.0f);
    SceneNode& rotated(float x, float y, float z);
    SceneNode& scaled(float x, float y, float z);
    SceneNode& add(const YAML::Node& component);
    SceneNode& child(const SceneNode& child);
    // A primitive mesh in one colour on this object.
    SceneNode& looks(const std::string& primitive, std::initializer_list<float> rgb);
    // A child named "Mesh" of that size showing a primitive, for objects whose collider sets their size.
    SceneNode& shows(const std::string& primitive, std::initializer_list<float> size, std::initializer_list<float> rgb,
                     const std::string& name = "Mesh");
    // A UI object: anchors, position and size in canvas pixels of a 1280 x 720 layout.
    SceneNode& rect(std::initializer_list<float> anchor, std::initializer_list<float> position,
                    std::initializer_list<float> size);

    const YAML::Node& node() const { return node_; }
    // The component added at `index`, to fill in after the object is laid out.
    YAML::Node componentAt(size_t index) { return node_["components"][index]; }

    static YAML::Node component(const std::string& type);
    static YAML::Node list(std::initializer_list<float> values);
    static YAML::Node prefab(const std::string& name);
    static YAML::Node call(const std::string& target, const std::string& method);
    // A box collider of that size, a trigger or not.
    static YAML::Node box(std::initializer_list<float> size, bool trigger = false);
    static std::string number(float value);

private:
    YAML::Node node_;
};
