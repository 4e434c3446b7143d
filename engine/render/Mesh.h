#pragma once
#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad };

// Triangles with a normal and a texture coordinate per vertex. Front faces wind clockwise as seen from
// outside, as in the left-handed world.
class Mesh {
public:
    Mesh();

    // One shared mesh per shape, sized as the component engine sizes them: a unit box, a sphere of
    // diameter 1, a capsule and a cylinder 2 high and 1 across (along Y), a unit quad facing -Z.
    static std::shared_ptr<Mesh> primitive(PrimitiveType type);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Each set makes the renderer upload the mesh again.
    void setVertices(std::vector<Vector3> vertices);
    void setNormals(std::vector<Vector3> normals);
    void setUv(std::vector<Vector2> uv);
    void setTriangles(std::vector<std::uint32_t> triangles);
    // Flat normals from the triangles, for meshes made in code.
    void recalculateNormals();

    std::uint64_t id() const { return id_; }
    int revision() const { return revision_; }

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::uint64_t id_;
    int revision_ = 0;
};

template <>
struct EnumNames<PrimitiveType> {
    static std::vector<std::pair<std::string_view, PrimitiveType>> all() {
        return {{"Box", PrimitiveType::Box},           {"Cube", PrimitiveType::Box},
                {"Sphere", PrimitiveType::Sphere},     {"Capsule", PrimitiveType::Capsule},
                {"Cylinder", PrimitiveType::Cylinder}, {"Quad", PrimitiveType::Quad}};
    }
};
