/*
 * Stores a box as its centre and half-size, so containment and overlap each take one distance
 * comparison per axis.
 */
#pragma once
#include "engine/math/Vector.h"

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    static Bounds fromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool contains(const Vector3& p) const {
        const Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool intersects(const Bounds& o) const {
        const Vector3 d = glm::abs(o.center - center);
        // Touching counts as overlap: centres 3 apart with extents 1 and 2 give 3 <= 3 on that
        // axis.
        const Vector3 reach = extents + o.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
};
