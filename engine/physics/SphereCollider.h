#pragma once
#include "engine/physics/Collider.h"

// A sphere; a non-uniform scale uses its largest axis, as the mainstream engine does.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;
    static void reflect(Reflect<SphereCollider>& r);

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};
