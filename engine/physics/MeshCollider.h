#pragma once
#include "engine/physics/Collider.h"

#include <vector>

// A static triangle mesh in the object's local space: three vertex indices per triangle.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    ColliderShape shape() const override;
    static void reflect(Reflect<MeshCollider>& r);

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};
