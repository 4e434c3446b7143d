#pragma once
#include "engine/physics/Collider.h"

// A box of `size`, centred on `center` in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void setSize(const Vector3& size);

    ColliderShape shape() const override;
    static void reflect(Reflect<BoxCollider>& r);

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};
