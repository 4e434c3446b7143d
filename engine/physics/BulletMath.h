#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

#include <btBulletDynamicsCommon.h>

// Conversions between the engine's GLM values and Bullet's; both use the same handedness-free maths,
// so components carry over unchanged.
inline btVector3 toBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 toEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion toEngine(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
// The object's world pose without its scale.
inline btTransform poseOf(const Transform& t) { return toBullet(t.position(), t.rotation()); }
inline btTransform translation(const btVector3& offset) { return btTransform(btQuaternion::getIdentity(), offset); }
inline bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}
