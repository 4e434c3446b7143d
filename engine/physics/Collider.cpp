/*
 * Connects a collider to the physics world and answers two questions about it: which rigid body it
 * belongs to and how large it is in world space. Enabling and disabling add it to the PhysicsWorld
 * and remove it again. bounds() asks the derived class for its shape(), turns that into local
 * points and takes the extremes of those points in world space.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

namespace {

// Local-space corners or points that bound the shape before the transform is applied.
std::vector<Vector3> outline(const ColliderShape& s, const Vector3& scale) {
    std::vector<Vector3> points;
    const Vector3 a = glm::abs(scale);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 h = s.size * 0.5f;
            // The three low bits of `i` pick the signs: i = 5 gives +x, -y, +z.
            for (int i = 0; i < 8; ++i)
                points.push_back(s.center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
            break;
        }
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            // A box around the sphere or capsule in local axes; radii are in world units, so undo the scale.
            const int axis = s.kind == ColliderShape::Kind::Sphere ? -1 : std::clamp(s.direction, 0, 2);
            // The largest scale axis sets the radius: radius 0.5 at scale (2, 1, 1) is 1 in the
            // world, so `h` becomes (0.5, 1, 1).
            const float world = s.radius * std::max({a.x, a.y, a.z});
            // The floor keeps an axis scaled to zero from dividing by zero.
            Vector3 h = world / glm::max(a, Vector3(1e-6f));
            if (axis >= 0) h[axis] = std::max(h[axis], s.height * 0.5f);
            for (int i = 0; i < 8; ++i)
                points.push_back(s.center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
            break;
        }
        case ColliderShape::Kind::Mesh:
            if (s.vertices) points = *s.vertices;
            break;
        case ColliderShape::Kind::None: points.push_back(s.center); break;
    }
    return points;
}

}  // namespace

void Collider::reflect(Reflect<Collider>& r) { r.field("isTrigger", &Collider::isTrigger_); }

void Collider::engineEnable() { Runtime::current().module<PhysicsWorld>().addCollider(*this); }

void Collider::engineDisable() {
    // The world may already be gone here, and then there is nothing to leave.
    if (auto* world = Runtime::current().findModule<PhysicsWorld>()) world->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    // An unchanged flag must not raise the revision, or the proxy would be rebuilt for nothing.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->isAlive()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const Matrix4x4 toWorld = t.localToWorldMatrix();
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    // The local box's corners are transformed, so a rotated sphere gets a box larger than itself.
    for (const Vector3& p : outline(shape(), t.lossyScale())) {
        const Vector3 w = Vector3(toWorld * Vector4(p, 1.0f));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
    return Bounds::fromMinMax(min, max);
}
