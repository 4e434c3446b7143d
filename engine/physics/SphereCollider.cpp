/*
 * Describes a sphere to the physics code: `shape()` hands out centre and radius unscaled, and both
 * setters call `shapeChanged()` so that an edit after creation reaches the simulation.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Reflect.h"

void SphereCollider::reflect(Reflect<SphereCollider>& r) {
    r.inherit<Collider>().field("center", &SphereCollider::center_).field("radius", &SphereCollider::radius_);
}
STUNTLINE_COMPONENT(SphereCollider);

void SphereCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}
