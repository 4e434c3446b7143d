#pragma once
#include "engine/physics/Collider.h"

// A capsule along local X (0), Y (1) or Z (2); `height` runs end to end, caps included.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int direction);

    ColliderShape shape() const override;
    static void reflect(Reflect<CapsuleCollider>& r);

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};
