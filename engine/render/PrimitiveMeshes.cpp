/*
 * Builds the vertices, normals, texture coordinates and triangles of the basic shapes. Each shape
 * fills a fresh Builder, whose triangle step settles the winding from the normals, so shape code
 * may list corners in either direction. The sphere and both ends of the capsule come from
 * sphereBand, the cylinder's ends from cap. finish then moves the arrays into a new Mesh, after
 * which the Builder is spent.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int segments = 24;
// Keep this even: the capsule gives half of the rings to each end.
constexpr int rings = 16;

// The three vertex arrays run in parallel, one entry each per vertex, and triangles holds indices
// into them.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Winds the triangle so that its front faces the way its normals point.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // For a front face this product points outwards. If it opposes the summed normals,
        // swapping two corners turns the triangle round, so the normals must be right before this
        // is called.
        const Vector3 faceNormal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(faceNormal, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Corners go around the edge in order; the split runs from a to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    std::shared_ptr<Mesh> finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->setName(name);
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }
};

// Segment 0 lies on +X and a quarter turn, segment 6 of 24, on +Z. Segment 24 comes back to the
// start.
Vector3 onCircle(int segment, float radius, float y) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(segment) / segments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Rings of a sphere of radius 0.5 from latitude `fromDegrees` to `toDegrees`, lifted by `yOffset`.
void sphereBand(Builder& b, float fromDegrees, float toDegrees, int bandRings, float yOffset, float vFrom, float vTo) {
    // The builder may already hold vertices, so the band's indices start from here.
    const auto first = static_cast<std::uint32_t>(b.vertices.size());
    for (int r = 0; r <= bandRings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(bandRings);
        const float latitude = Mathf::Deg2Rad * (fromDegrees + (toDegrees - fromDegrees) * t);
        // One vertex more than there are segments: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            // Cosine as radius and sine as height give a vector of length 1, which serves as the
            // normal and, halved, as the position.
            const Vector3 n = onCircle(s, std::cos(latitude), std::sin(latitude));
            const Vector2 uv{static_cast<float>(s) / segments, vFrom + (vTo - vFrom) * t};
            b.vertex(n * 0.5f + Vector3{0, yOffset, 0}, n, uv);
        }
    }
    const std::uint32_t row = segments + 1;
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(bandRings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With rows of 25, r = 1 and s = 2 give first + 27, and the quad joins 27, 28, 53 and
            // 52 counted from first.
            const std::uint32_t a = first + r * row + s;
            b.quad(a, a + 1, a + row + 1, a + row);
        }
}

// Uses its own rim vertices, because the side's normals point outwards and sharing them would blur
// the hard edge.
void cap(Builder& b, float y, float normalY) {
    const Vector3 n{0, normalY, 0};
    const std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(b.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const Vector3 p = onCircle(s, 0.5f, y);
        b.vertex(p, n, {p.x + 0.5f, p.z + 0.5f});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        b.triangle(centre, first + s, first + s + 1);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::box() {
    Builder b;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes follow in a cycle: for X, u is Y and v is Z. Each face gets four
        // vertices of its own, 24 in all, so its normal stays flat.
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[axis] * side;
            const Vector3 c = n * 0.5f;
            const std::uint32_t a = b.vertex(c - 0.5f * u - 0.5f * v, n, {0, 0});
            const std::uint32_t d = b.vertex(c + 0.5f * u - 0.5f * v, n, {1, 0});
            const std::uint32_t e = b.vertex(c + 0.5f * u + 0.5f * v, n, {1, 1});
            const std::uint32_t f = b.vertex(c - 0.5f * u + 0.5f * v, n, {0, 1});
            b.quad(a, d, e, f);
        }
    }
    return b.finish("Box");
}

std::shared_ptr<Mesh> PrimitiveMeshes::sphere() {
    Builder b;
    sphereBand(b, -90.0f, 90.0f, rings, 0.0f, 0.0f, 1.0f);
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMeshes::capsule() {
    Builder b;
    // Half spheres centred at y = -0.5 and 0.5 reach from -1 to 1. Their v ranges leave 0.25 to
    // 0.75 for the wall between them.
    sphereBand(b, -90.0f, 0.0f, rings / 2, -0.5f, 0.0f, 0.25f);
    const std::uint32_t row = segments + 1;
    // The lower band ends at its equator, so that is the last row so far. The upper band begins
    // with its own, so both indices must be taken before it is added.
    const auto lowerEquator = static_cast<std::uint32_t>(b.vertices.size()) - row;
    const auto upperEquator = static_cast<std::uint32_t>(b.vertices.size());
    sphereBand(b, 0.0f, 90.0f, rings / 2, 0.5f, 0.75f, 1.0f);
    // Normals on both equators are horizontal, so the wall can reuse these vertices and still
    // shade smoothly.
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        b.quad(lowerEquator + s, lowerEquator + s + 1, upperEquator + s + 1, upperEquator + s);
    return b.finish("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMeshes::cylinder() {
    Builder b;
    const auto first = static_cast<std::uint32_t>(b.vertices.size());
    // Two rows of side vertices, the bottom with v = 0 and the top with v = 1.
    for (const float y : {-1.0f, 1.0f})
        for (int s = 0; s <= segments; ++s) {
            const Vector3 p = onCircle(s, 0.5f, y);
            b.vertex(p, glm::normalize(Vector3{p.x, 0, p.z}), {static_cast<float>(s) / segments, (y + 1.0f) / 2.0f});
        }
    const std::uint32_t row = segments + 1;
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        b.quad(first + s, first + s + 1, first + row + s + 1, first + row + s);
    cap(b, -1.0f, -1.0f);
    cap(b, 1.0f, 1.0f);
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMeshes::quad() {
    Builder b;
    const Vector3 n{0, 0, -1};
    const std::uint32_t a = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t c = b.vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t d = b.vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t e = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.quad(a, c, d, e);
    return b.finish("Quad");
}
