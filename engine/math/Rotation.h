#pragma once
#include "engine/math/Vector.h"

// Euler angles in degrees, applied Z first, then X, then Y; read back in [0, 360).
class Rotation {
public:
    static Quaternion euler(const Vector3& degrees);
    static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
    static Vector3 eulerAngles(const Quaternion& rotation);
    static Quaternion angleAxis(float degrees, const Vector3& axis);
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vectors::up);
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static float angle(const Quaternion& a, const Quaternion& b);
};
