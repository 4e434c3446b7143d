/*
 * Builds one Bullet shape from a collider's description, with the scale baked into its dimensions,
 * so another scale needs another BulletShape. The constructor picks a maker by kind, and the
 * makers fill shape_ and volume_. A mesh also fills vertices_ and triangles_, which Bullet reads
 * in place, so they must not change afterwards.
 */
#include "engine/physics/BulletShape.h"

#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

namespace {

// Bullet rounds convex shapes by a margin inside their extents; thin boxes need a thinner one.
constexpr float defaultMargin = 0.04f;
constexpr float thinnest = 0.001f;

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

}  // namespace

BulletShape::BulletShape(const ColliderShape& shape, const Vector3& scale, void* owner) {
    // The offset keeps the sign of the scale while the makers take absolute sizes: centre x 1 at
    // scale -2 lands at -2.
    offset_ = shape.center * scale;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: makeBox(shape, scale); break;
        case ColliderShape::Kind::Sphere: makeSphere(shape, scale); break;
        case ColliderShape::Kind::Capsule: makeCapsule(shape, scale); break;
        case ColliderShape::Kind::Mesh: makeMesh(shape, scale); break;
        case ColliderShape::Kind::None: shape_ = std::make_unique<btEmptyShape>(); break;
    }
    // Every case above must have set shape_ by now, even if only to an empty shape.
    shape_->setUserPointer(owner);
}

BulletShape::~BulletShape() = default;

void BulletShape::makeBox(const ColliderShape& s, const Vector3& scale) {
    const Vector3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vector3(thinnest));
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    // Half extents of 0.5 keep the 0.04 margin; a thinnest half extent of 0.05 lowers it to 0.01.
    box->setMargin(std::min(defaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
    volume_ = 8.0f * half.x * half.y * half.z;
    shape_ = std::move(box);
}

void BulletShape::makeSphere(const ColliderShape& s, const Vector3& scale) {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = std::max(s.radius * std::max(maxAbs(scale.x, scale.y), std::abs(scale.z)), thinnest);
    volume_ = 4.0f / 3.0f * Mathf::PI * r * r * r;
    shape_ = std::make_unique<btSphereShape>(r);
}

void BulletShape::makeCapsule(const ColliderShape& s, const Vector3& scale) {
    const int axis = std::clamp(s.direction, 0, 2);
    const Vector3 a = glm::abs(scale);
    const float along = axis == 0 ? a.x : axis == 1 ? a.y : a.z;
    const float across = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
    const float r = std::max(s.radius * across, thinnest);
    // The height includes both caps, while Bullet wants only the part between them: height 2 and
    // radius 0.5 leave 1. A height below the diameter leaves 0, which is a sphere.
    const float cylinder = std::max(s.height * along - 2.0f * r, 0.0f);
    volume_ = Mathf::PI * r * r * (cylinder + 4.0f / 3.0f * r);
    if (axis == 0)
        shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 1)
        shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
    else
        shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
}

void BulletShape::makeMesh(const ColliderShape& s, const Vector3& scale) {
    const auto& vertices = *s.vertices;
    for (const Vector3& v : vertices) {
        const Vector3 scaled = v * scale;
        vertices_.insert(vertices_.end(), {scaled.x, scaled.y, scaled.z});
    }
    const int count = static_cast<int>(vertices.size());
    const auto& t = *s.triangles;
    // Bullet does not check indices, so triangles that point outside the vertices are dropped, as
    // is an incomplete triple at the end: 7 indices give at most two triangles.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (t[i] >= 0 && t[i] < count && t[i + 1] >= 0 && t[i + 1] < count && t[i + 2] >= 0 && t[i + 2] < count)
            triangles_.insert(triangles_.end(), {t[i], t[i + 1], t[i + 2]});
    // Here mesh_ stays null and volume_ stays 0, so isMesh() reports false.
    if (triangles_.empty()) {
        shape_ = std::make_unique<btEmptyShape>();
        return;
    }
    // The array keeps pointers into both vectors, and the shape keeps one to the array; mesh_ is
    // declared before shape_ and so is destroyed after it.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(triangles_.size() / 3), triangles_.data(),
                                                         3 * static_cast<int>(sizeof(int)), count, vertices_.data(),
                                                         3 * static_cast<int>(sizeof(float)));
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
    btVector3 min, max;
    bvh->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    // The volume of the bounding box, as an open mesh encloses none.
    volume_ = extent.x() * extent.y() * extent.z();
    shape_ = std::move(bvh);
}
