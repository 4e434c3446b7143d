#pragma once
#include "engine/physics/ColliderShape.h"

#include <memory>
#include <vector>

class btCollisionShape;
class btTriangleIndexVertexArray;

// A collider's geometry built for Bullet at one scale, with the mesh storage Bullet points into.
class BulletShape {
public:
    BulletShape(const ColliderShape& shape, const Vector3& scale, void* owner);
    ~BulletShape();
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btCollisionShape& get() const { return *shape_; }
    // The scaled centre, in the object's unscaled frame.
    Vector3 offset() const { return offset_; }
    // For mass distribution.
    float volume() const { return volume_; }
    bool isMesh() const { return mesh_ != nullptr; }

private:
    void makeBox(const ColliderShape& s, const Vector3& scale);
    void makeSphere(const ColliderShape& s, const Vector3& scale);
    void makeCapsule(const ColliderShape& s, const Vector3& scale);
    void makeMesh(const ColliderShape& s, const Vector3& scale);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
    std::unique_ptr<btCollisionShape> shape_;
    Vector3 offset_{0.0f};
    float volume_ = 0.0f;
};
