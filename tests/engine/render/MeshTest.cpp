/*
 * Checks the built-in primitive meshes and the recalculation of normals. Each primitive is
 * measured by its bounding box, then its triangles are walked to see that their winding faces
 * outward. The second test builds one triangle by hand and pins the same winding rule to a known
 * direction. No runtime is needed.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

struct Extent {
    // Starts inverted so that the first vertex replaces both corners. A mesh with no vertices
    // keeps low above high and fails the size checks.
    Vector3 low{1e9f}, high{-1e9f};
};

Extent extentOf(const Mesh& mesh) {
    Extent e;
    for (const Vector3& v : mesh.vertices()) {
        e.low = glm::min(e.low, v);
        e.high = glm::max(e.high, v);
    }
    return e;
}

}  // namespace

TEST(Mesh, PrimitivesHaveTheirSizesAndFrontFacesOutward) {
    struct Case {
        PrimitiveType type;
        Vector3 half;
    } cases[] = {{PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},
                 {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                 {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
                 {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
                 {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}}};
    for (const auto& c : cases) {
        const Mesh& mesh = *Mesh::primitive(c.type);
        SCOPED_TRACE(mesh.name());
        const Extent e = extentOf(mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(e.high[axis], c.half[axis], 1e-4f);
            EXPECT_NEAR(e.low[axis], -c.half[axis], 1e-4f);
        }
        ASSERT_EQ(mesh.triangles().size() % 3, 0u);
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        int inward = 0;
        const auto& v = mesh.vertices();
        const auto& t = mesh.triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 front = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const Vector3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The solids are centred on the origin, so a triangle's centre also points outward.
            // The quad lies in z = 0, where that dot product would be 0 whatever the winding, so
            // it needs an explicit -Z.
            const Vector3 outward = c.type == PrimitiveType::Quad ? Vector3{0, 0, -1} : centre;
            if (glm::dot(front, outward) < 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "clockwise seen from outside";
    }
}

TEST(Mesh, RecalculatedNormalsPointOutOfTheFront) {
    Mesh m;
    // (0,1,0) × (1,0,0) = (0,0,-1), so this vertex order has its front towards -Z.
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.setTriangles({0, 1, 2});
    const int revision = m.revision();
    m.recalculateNormals();
    for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 0, -1)) << "clockwise towards a camera at -Z";
    EXPECT_GT(m.revision(), revision);
}
