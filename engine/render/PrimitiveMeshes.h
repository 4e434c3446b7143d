/*
 * Declares the shape builders; each call makes a new mesh, while Mesh::primitive keeps one shared
 * copy of each.
 */
#pragma once
#include <memory>

class Mesh;

// Builds the built-in shapes (see Mesh::primitive).
class PrimitiveMeshes {
public:
    static std::shared_ptr<Mesh> box();
    static std::shared_ptr<Mesh> sphere();
    static std::shared_ptr<Mesh> capsule();
    static std::shared_ptr<Mesh> cylinder();
    static std::shared_ptr<Mesh> quad();
};
