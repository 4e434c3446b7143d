#pragma once
#include "engine/math/Vector.h"

#include <vector>

// A collider's geometry in its object's local, unscaled space; the world applies the transform's scale.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::None;
    Vector3 center{0.0f};
    Vector3 size{1.0f};                              // box
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule, end to end
    int direction = 1;                               // capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh, three vertex indices per triangle
};
