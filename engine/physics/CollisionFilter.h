#pragma once
#include <set>
#include <utility>

class btCollisionObject;
class Collider;

// Which colliders may touch: the rigid-body rules (something must move; triggers need a body on one
// side; a body never touches itself), the layer matrix, and the pairs scripts asked to ignore.
class CollisionFilter {
public:
    bool objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
    bool collidersMayTouch(const Collider& a, const Collider& b) const;

    void ignore(const Collider& a, const Collider& b, bool ignore);
    bool isIgnored(const Collider& a, const Collider& b) const;
    // A collider left the world; its ignored pairs go with it.
    void forget(const Collider& collider);

private:
    std::set<std::pair<int, int>> ignored_;
};
