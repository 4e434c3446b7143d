#pragma once
#include "engine/math/Vector.h"

#include <vector>

class Transform;

// Remembers the local pose of a transform and of its ancestors, so that a move anywhere up the chain
// shows without working out the world pose (most colliders never move).
class TransformWatch {
public:
    // True on the first call, and whenever something in the chain, or the chain itself, changed since.
    bool changed(const Transform& transform);

private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> chain_;
    bool watching_ = false;
};
