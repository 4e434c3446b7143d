/*
 * Stores a triangle mesh and hands it to the collider code as a shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Reflect.h"

void MeshCollider::reflect(Reflect<MeshCollider>& r) {
    r.inherit<Collider>().field("vertices", &MeshCollider::vertices_).field("triangles", &MeshCollider::triangles_);
}
STUNTLINE_COMPONENT(MeshCollider);

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // Called last, so that whoever reacts finds the new mesh.
    shapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // The shape only points at the vectors, so it must not outlive this collider.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    return s;
}
