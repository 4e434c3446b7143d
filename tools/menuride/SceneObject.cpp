/*
 * Builds one scene object as a YAML node, ready to be placed in a scene or a template. The setters
 * write into the node and return the object itself, so calls chain, while the static helpers make
 * the component, list and reference nodes that go into it. Setting a key such as the position
 * again replaces it, but add and child append, so their call order is the order in the file.
 */
#include "tools/menuride/SceneObject.h"

#include <cmath>
#include <cstdio>

SceneObject::SceneObject(const std::string& name) { node_["name"] = name; }

SceneObject& SceneObject::tag(const std::string& tag) {
    node_["tag"] = tag;
    return *this;
}

SceneObject& SceneObject::layer(const std::string& layer) {
    node_["layer"] = layer;
    return *this;
}

SceneObject& SceneObject::active(bool active) {
    node_["active"] = active;
    return *this;
}

SceneObject& SceneObject::at(float x, float y, float z) {
    node_["position"] = list({x, y, z});
    return *this;
}

SceneObject& SceneObject::rotated(float x, float y, float z) {
    node_["rotation"] = list({x, y, z});
    return *this;
}

SceneObject& SceneObject::scaled(float x, float y, float z) {
    node_["scale"] = list({x, y, z});
    return *this;
}

SceneObject& SceneObject::add(const YAML::Node& component) {
    // The first push_back creates the sequence, so an object without components has no such key.
    node_["components"].push_back(component);
    return *this;
}

SceneObject& SceneObject::child(const SceneObject& child) {
    node_["children"].push_back(child.node());
    return *this;
}

SceneObject& SceneObject::looks(const std::string& primitive, std::initializer_list<float> rgb) {
    YAML::Node filter = component("MeshFilter");
    filter["primitive"] = primitive;
    YAML::Node renderer = component("MeshRenderer");
    YAML::Node material;
    material["color"] = list(rgb);
    material.SetStyle(YAML::EmitterStyle::Flow);
    renderer["material"] = material;
    return add(filter).add(renderer);
}

SceneObject& SceneObject::shows(const std::string& primitive, std::initializer_list<float> size,
                                std::initializer_list<float> rgb, const std::string& name) {
    // size must hold three values, as they are read by position.
    const auto* v = size.begin();
    // The mesh becomes a child so that the scale is written on it and not on this object.
    SceneObject mesh(name);
    mesh.scaled(v[0], v[1], v[2]).looks(primitive, rgb);
    return child(mesh);
}

SceneObject& SceneObject::rect(std::initializer_list<float> anchor, std::initializer_list<float> position,
                               std::initializer_list<float> size) {
    node_["rect"] = true;
    YAML::Node r = component("RectTransform");
    r["anchorMin"] = list(anchor);
    // Minimum and maximum get the same anchor, which pins the rectangle to one point instead of
    // stretching it between two.
    r["anchorMax"] = list(anchor);
    r["anchoredPosition"] = list(position);
    r["sizeDelta"] = list(size);
    r.SetStyle(YAML::EmitterStyle::Flow);
    return add(r);
}

YAML::Node SceneObject::component(const std::string& type) {
    YAML::Node c;
    c["type"] = type;
    return c;
}

YAML::Node SceneObject::list(std::initializer_list<float> values) {
    YAML::Node n(YAML::NodeType::Sequence);
    for (float v : values) n.push_back(number(v));
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneObject::prefab(const std::string& name) {
    YAML::Node n;
    n["prefab"] = name;
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneObject::call(const std::string& target, const std::string& method) {
    YAML::Node n;
    n["target"] = target;
    n["method"] = method;
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneObject::box(std::initializer_list<float> size, bool trigger) {
    YAML::Node b = component("BoxCollider");
    // Written for triggers only; a solid box leaves the key out.
    if (trigger) b["isTrigger"] = true;
    b["size"] = list(size);
    return b;
}

// Short decimal text keeps the files readable and stable between runs.
std::string SceneObject::number(float value) {
    // A tiny negative such as -0.00001 rounds to minus zero, which the comparison below turns into
    // plain 0 so that no "-0" reaches the file.
    const float rounded = std::round(value * 10000.0f) / 10000.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", rounded == 0.0f ? 0.0f : rounded);
    std::string s = text;
    // The zeros go first and then a bare point: "1.5000" becomes "1.5", and "10.0000" becomes
    // "10." and then "10".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}
