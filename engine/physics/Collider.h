#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/SceneChanges.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

class ColliderProxy;
class Rigidbody;
template <class T>
class Reflect;

// A shape that takes part in collisions and trigger overlaps. Solid colliders on a rigid body's object or
// its descendants move with that body; the others are static unless their transform is moved by a script.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // The nearest alive rigid body on this object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape, at the transform's current pose.
    Bounds bounds() const;

    // The geometry the world builds; None for colliders that have no solid shape.
    virtual ColliderShape shape() const = 0;
    // Changes whenever the geometry or the trigger flag changes.
    int shapeRevision() const { return shapeRevision_; }

    static void reflect(Reflect<Collider>& r);

protected:
    Collider() = default;
    void engineEnable() override;
    void engineDisable() override;
    void shapeChanged() {
        ++shapeRevision_;
        SceneChanges::note();
    }

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    int shapeRevision_ = 0;
    ColliderProxy* proxy_ = nullptr;
};
