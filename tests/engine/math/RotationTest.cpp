/*
 * Checks the conversions between Euler angles and quaternions, and a few scalar helpers, against
 * known results. Rotations are compared by the angle between them, because different Euler triples
 * can describe the same rotation, while vectors are compared per component with a small tolerance.
 * No test shares state with another, so they can run in any order.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

namespace {
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {-10, -20, -30}, {80, 350, 5}, {0, 270, 0}, {10, 0, 190}};
    for (const Vector3& e : cases) {
        const Vector3 back = Rotation::eulerAngles(Rotation::euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation either way.
        EXPECT_LT(Rotation::angle(Rotation::euler(back), Rotation::euler(e)), 0.1f) << e.x << " " << e.y << " " << e.z;
    }
    expectNear(Rotation::eulerAngles(Rotation::euler(-10, -20, -30)), {350, 340, 330});
}

TEST(Rotation, AppliesZThenXThenYInALeftHandedYUpWorld) {
    // Yaw 90 turns forward (+Z) to the right (+X); pitch 90 turns forward down.
    expectNear(Rotation::euler(0, 90, 0) * Vectors::forward, Vectors::right);
    expectNear(Rotation::euler(90, 0, 0) * Vectors::forward, -Vectors::up);
    // A quaternion product applies its rightmost factor first, so this rolls about Z, then pitches
    // about X, then yaws about Y.
    const Quaternion zxy = Rotation::euler(0, 90, 0) * Rotation::euler(90, 0, 0) * Rotation::euler(0, 0, 90);
    EXPECT_LT(Rotation::angle(zxy, Rotation::euler(90, 90, 90)), 0.1f);
}

TEST(Rotation, GimbalLockStillGivesTheSameRotation) {
    // At pitch 90 yaw and roll turn about the same axis, so the angles read back may differ from
    // (90, 30, 0). Only the rotation they rebuild is compared.
    const Quaternion q = Rotation::euler(90, 30, 0);
    EXPECT_LT(Rotation::angle(Rotation::euler(Rotation::eulerAngles(q)), q), 0.05f);
}

TEST(Mathf, RoundsHalvesToEvenAndMovesTowards) {
    EXPECT_EQ(Mathf::roundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::roundToInt(-0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(0, 10, 3), 3);
    // A full step of 3 from 9 would reach 12, so the result stops at the target.
    EXPECT_FLOAT_EQ(Mathf::moveTowards(9, 10, 3), 10);
    // The short way from 350 to 10 is 20 forward through 360, not 340 back.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20);
    // The factor is clamped to 1; unclamped, it would give 20.
    EXPECT_FLOAT_EQ(Mathf::lerp(0, 10, 2), 10);
}
