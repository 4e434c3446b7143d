/*
 * Gives each mesh an identity and a change counter, hands out the built-in shapes, and works out
 * normals. Every array setter raises the revision, so whoever remembers an id and a revision can
 * tell when its copy is out of date.
 */
#include "engine/render/Mesh.h"

#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <atomic>

namespace {
// Atomic, so meshes made on different threads get different ids. Counting starts at 1.
std::atomic<std::uint64_t> nextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

std::shared_ptr<Mesh> Mesh::primitive(PrimitiveType type) {
    // Immutable and shared by every runtime, like the component engine's built-in meshes.
    static const std::array<std::shared_ptr<Mesh>, 5> shapes = {PrimitiveMeshes::box(), PrimitiveMeshes::sphere(),
                                                                PrimitiveMeshes::capsule(), PrimitiveMeshes::cylinder(),
                                                                PrimitiveMeshes::quad()};
    // The enum value is the index, so the array must keep the order of PrimitiveType.
    return shapes[static_cast<size_t>(type)];
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++revision_;
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++revision_;
}

void Mesh::setUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++revision_;
}

void Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    ++revision_;
}

// Cross products are summed before normalising, so larger triangles weigh more, and vertices
// shared between triangles get a blended normal.
void Mesh::recalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3{0.0f});
    // One or two leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3& a = vertices_[triangles_[i]];
        const Vector3& b = vertices_[triangles_[i + 1]];
        const Vector3& c = vertices_[triangles_[i + 2]];
        // Clockwise front faces: this cross product points out of the front.
        const Vector3 n = glm::cross(b - a, c - a);
        for (size_t k = 0; k < 3; ++k) normals[triangles_[i + k]] += n;
    }
    // A vertex without a usable triangle gets up, since a zero vector cannot be normalised.
    for (Vector3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vector3{0, 1, 0};
    setNormals(std::move(normals));
}
