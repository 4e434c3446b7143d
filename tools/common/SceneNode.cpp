/*
 * Wraps a YAML map that grows with each chained call. Setters write keys on the map, while
 * components and children are appended to two sequences; everything ends up in the file in the
 * order it was first written. Callers therefore set tag, layer and active before the first
 * component, and add children last. The static helpers make the component, list and reference
 * nodes that go into it.
 */
#include "tools/common/SceneNode.h"

#include <cmath>
#include <cstdio>

SceneNode::SceneNode(const std::string& name) { node_["name"] = name; }

// Builds a fresh map so that `prefab` comes before `name`; the constructor has already put `name`
// first in its own.
SceneNode SceneNode::instance(const std::string& prefab, const std::string& name) {
    SceneNode n(name);
    YAML::Node renamed;
    renamed["prefab"] = prefab;
    renamed["name"] = name;
    n.node_ = renamed;
    return n;
}

SceneNode& SceneNode::tag(const std::string& tag) {
    node_["tag"] = tag;
    return *this;
}

SceneNode& SceneNode::layer(const std::string& layer) {
    node_["layer"] = layer;
    return *this;
}

SceneNode& SceneNode::active(bool active) {
    node_["active"] = active;
    return *this;
}

SceneNode& SceneNode::at(float x, float y, float z) {
    node_["position"] = list({x, y, z});
    return *this;
}

SceneNode& SceneNode::rotated(float x, float y, float z) {
    node_["rotation"] = list({x, y, z});
    return *this;
}

SceneNode& SceneNode::scaled(float x, float y, float z) {
    node_["scale"] = list({x, y, z});
    return *this;
}

// The first push_back turns the missing key into a sequence. YAML nodes are handles, so the stored
// entry and the caller's component stay the same node, and later edits to either show in both.
SceneNode& SceneNode::add(const YAML::Node& component) {
    node_["components"].push_back(component);
    return *this;
}

// Shares the child's node rather than copying it, so adding one child to two parents gives both
// the same object.
SceneNode& SceneNode::child(const SceneNode& child) {
    node_["children"].push_back(child.node());
    return *this;
}

SceneNode& SceneNode::looks(const std::string& primitive, std::initializer_list<float> rgb) {
    YAML::Node filter = component("MeshFilter");
    filter["primitive"] = primitive;
    YAML::Node renderer = component("MeshRenderer");
    YAML::Node material;
    material["color"] = list(rgb);
    // Flow style writes the map on one line, in braces.
    material.SetStyle(YAML::EmitterStyle::Flow);
    renderer["material"] = material;
    return add(filter).add(renderer);
}

SceneNode& SceneNode::shows(const std::string& primitive, std::initializer_list<float> size,
                            std::initializer_list<float> rgb, const std::string& name) {
    // Three values are read, so `size` must hold at least three.
    const auto* v = size.begin();
    SceneNode mesh(name);
    mesh.scaled(v[0], v[1], v[2]).looks(primitive, rgb);
    return child(mesh);
}

// Both anchors are the same point, so sizeDelta is the object's full size and doesn't stretch with
// the parent. It appends a RectTransform at each call, so call it once per object; called before
// any add(), it takes component index 0.
SceneNode& SceneNode::rect(std::initializer_list<float> anchor, std::initializer_list<float> position,
                           std::initializer_list<float> size) {
    node_["rect"] = true;
    YAML::Node r = component("RectTransform");
    r["anchorMin"] = list(anchor);
    r["anchorMax"] = list(anchor);
    r["anchoredPosition"] = list(position);
    r["sizeDelta"] = list(size);
    r.SetStyle(YAML::EmitterStyle::Flow);
    return add(r);
}

YAML::Node SceneNode::component(const std::string& type) {
    YAML::Node c;
    c["type"] = type;
    return c;
}

YAML::Node SceneNode::list(std::initializer_list<float> values) {
    YAML::Node n(YAML::NodeType::Sequence);
    // Values go in as text already shortened by number(), not as floats the emitter would format
    // itself.
    for (float v : values) n.push_back(number(v));
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneNode::prefab(const std::string& name) {
    YAML::Node n;
    n["prefab"] = name;
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneNode::call(const std::string& target, const std::string& method) {
    YAML::Node n;
    n["target"] = target;
    n["method"] = method;
    n.SetStyle(YAML::EmitterStyle::Flow);
    return n;
}

YAML::Node SceneNode::box(std::initializer_list<float> size, bool trigger) {
    YAML::Node b = component("BoxCollider");
    // Written only for triggers; a solid collider leaves the key out.
    if (trigger) b["isTrigger"] = true;
    b["size"] = list(size);
    return b;
}

// Short decimal text keeps the files readable and stable between runs.
std::string SceneNode::number(float value) {
    // Rounds to four decimals first, so a tiny negative such as -0.00001 becomes zero and is
    // caught below instead of printing as "-0".
    const float rounded = std::round(value * 10000.0f) / 10000.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", rounded == 0.0f ? 0.0f : rounded);
    std::string s = text;
    // The decimal point stops the trimming: "100.0000" becomes "100." and then "100", while
    // "0.5000" becomes "0.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}
