#pragma once
#include "engine/math/Vector.h"

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <memory>
#include <optional>

class BodyProxy;
class BulletShape;
class BulletWorld;
class Collider;
class CollisionFilter;
class btCollisionObject;
class btCollisionShape;

// The Bullet side of one collider: its shape, baked at the transform's scale, and a collision object of its
// own when it is static or a trigger. Solid colliders of a rigid body are children of the body's compound.
class ColliderProxy {
public:
    static constexpr int objectTag = 1;

    ColliderProxy(Collider& owner, BulletWorld& bullet, const CollisionFilter& filter);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    static ColliderProxy* ofShape(const btCollisionShape* shape);
    // `child` picks the compound child when the object is a rigid body's.
    static ColliderProxy* ofObject(const btCollisionObject* object, int child);

    Collider& owner() const { return owner_; }
    const CollisionFilter& filter() const { return filter_; }
    BodyProxy* body() const { return body_; }
    bool isTrigger() const { return trigger_; }
    btCollisionShape& shape() const;
    const BulletShape& bulletShape() const { return *shape_; }
    // The own collision object, or null for a compound child.
    btCollisionObject* object() const { return object_.get(); }
    // The object Bullet pairs this collider through.
    btCollisionObject* pairedObject() const;

    // True when the collider must be placed again: another body, new geometry, scale or trigger flag.
    bool isStale(const BodyProxy* body) const;
    // Nothing it mirrors changed after the stamp: its transform chain, geometry, trigger flag and layer.
    bool isUnchangedSince(std::uint64_t stamp) const;
    void detach();
    void attach(BodyProxy* body);
    // Per step: an own object follows its transform; a compound child tells its body when it moved on it.
    void follow();

    // The shape's pose in the unscaled frame of the body's object.
    btTransform poseOnBody() const;
    btTransform worldPose() const;

private:
    void placeOwnObject();
    void moveOwnObject(const btTransform& pose);

    Collider& owner_;
    BulletWorld& bullet_;
    const CollisionFilter& filter_;
    BodyProxy* body_ = nullptr;
    std::unique_ptr<BulletShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    int builtRevision_ = -1;
    Vector3 builtScale_{0.0f};
    bool trigger_ = false;
    int layer_ = 0;
    // The transform chain's stamp when the collider last followed it.
    std::optional<std::uint64_t> followedStamp_;
    btTransform placedPose_;
};
