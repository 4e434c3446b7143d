/*
 * Builds quaternions from angles, axes and directions, and reads them back as Euler angles or as
 * the angle between two of them. Angles are degrees at the interface and radians inside, and euler
 * and eulerAngles must keep to the same Y * X * Z order to undo each other.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value a hair below 0 gives 360 after the shift; keep the range half-open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Rotation::angleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Rotation::euler(const Vector3& degrees) {
    return angleAxis(degrees.y, Vectors::up) * angleAxis(degrees.x, Vectors::right) *
           angleAxis(degrees.z, Vectors::forward);
}

Vector3 Rotation::eulerAngles(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // GLM is column-major: m[column][row]. R = Ry * Rx * Rz, so row 1, column 2 is -sin(x).
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near x = 90 or -90 degrees, Y and Z turn about the same axis and only their combination is
    // known, so z stays 0 and y takes the whole turn.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quaternion Rotation::lookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Vectors::identity;
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // With the default up, a forward of (0, 1, 0) makes the cross product zero; world forward
    // stands in and r becomes (-1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vectors::forward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Quaternion Rotation::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Rotation::angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding above 1 from making
    // acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}
