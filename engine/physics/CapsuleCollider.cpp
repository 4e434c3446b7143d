/*
 * Holds a capsule's dimensions and hands them to the physics side as a plain ColliderShape. Each
 * setter ends in shapeChanged(), which raises the revision that ColliderProxy compares to find out
 * that its baked shape is out of date.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Reflect.h"

void CapsuleCollider::reflect(Reflect<CapsuleCollider>& r) {
    r.inherit<Collider>()
        .field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}
STUNTLINE_COMPONENT(CapsuleCollider);

void CapsuleCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    // Stored as given; Collider::bounds() clamps it to 0..2, so 5 acts as Z there.
    direction_ = direction;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}
