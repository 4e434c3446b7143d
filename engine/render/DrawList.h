#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

class Material;
class Mesh;
class Texture2D;

// A vertex of world-space triangles that renderers build each frame (lines, particles, sprites).
struct WorldVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Component-wise product, as tints combine.
inline Color modulate(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// One thing to draw: a mesh with a material and a placement, or unlit triangles with a texture.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    const Texture2D* texture = nullptr;
    std::vector<WorldVertex> vertices;
    float depth = 0.0f;  // distance ahead of the camera, for ordering blended draws
};

// What the renderers hand to the renderer for one camera: opaque draws in any order, blended ones
// drawn after them, farthest first.
class DrawList {
public:
    explicit DrawList(const Matrix4x4& worldToCamera) : worldToCamera_(worldToCamera) {}

    void addMesh(const Mesh& mesh, const Material& material, const Matrix4x4& model);
    // Unlit, blended triangles (three vertices each); `centre` orders them among the blended draws.
    void addTriangles(const Texture2D* texture, std::vector<WorldVertex> vertices, const Vector3& centre);

    const std::vector<DrawItem>& opaque() const { return opaque_; }
    std::vector<const DrawItem*> blendedFarthestFirst() const;
    size_t size() const { return opaque_.size() + blended_.size(); }

private:
    float depthOf(const Vector3& worldPoint) const;

    Matrix4x4 worldToCamera_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> blended_;
};
