/*
 * Registers the box's centre and size as reflected fields and describes them through shape(). Each
 * setter stores its value before calling shapeChanged(), so a shape() call made in response sees
 * the new one.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Reflect.h"

void BoxCollider::reflect(Reflect<BoxCollider>& r) {
    r.inherit<Collider>().field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}
STUNTLINE_COMPONENT(BoxCollider);

void BoxCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}
